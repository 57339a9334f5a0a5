/*
 * Loads the game's design data and checks both outcomes: the real folder must load with its full
 * content, and a copy with one mistake must stop with a DataError that leads the reader to it.
 * BrokenDesign puts the copy in a temporary folder, a test spoils one file there, and LoadError
 * turns the exception into a message to search for the file name and the place inside it. The
 * table tests call SetUp again before each case, so that one mistake never hides another. The
 * edits address entries by index, so they depend on the order and length of the real lists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/core/DesignNameChecks.h"
#include "game/scenes/SaveDesignData.h"
#include "harness/GameHarness.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace game {
namespace {

std::string RealDesignDir() {
    return GameHarness::DataDir() + "/design";
}

TEST(SaveDesignData, RealDataHasEveryTutorialAndThreeFullTrees) {
    SaveDesignData data = SaveDesignData::Load(RealDesignDir());
    // Taking the number from the enum ties the data to the code: a new TutorialType without its
    // entry cannot pass.
    EXPECT_EQ(data.tutorials.size(), static_cast<size_t>(EnumCount<TutorialType>()));
    ASSERT_EQ(data.talents.sectorsSOArr.size(), 3u);
    for (const auto* boxes :
         {&data.talents.rangeTalentsBox, &data.talents.meleeTalentsBox, &data.talents.generalTalentsBox}) {
        // An assertion rather than an expectation, because at(8) below throws when a tree has
        // fewer than nine boxes.
        ASSERT_EQ(boxes->size(), 9u);
        EXPECT_EQ(boxes->at(0).talentTier, TalentTier::Level15);
        EXPECT_EQ(boxes->at(8).talentTier, TalentTier::Level75);
    }
    // The three trees have the same size and the same end tiers, so the loop above would not
    // notice melee boxes filled from another sector. The sector type does.
    EXPECT_EQ(data.talents.meleeTalentsBox.at(0).talentSectorType, TalentsSectorType::Melee);
    EXPECT_FALSE(data.quests.empty());
    EXPECT_FALSE(data.destinations.empty());
    EXPECT_FALSE(data.fish.empty());
    // A lower bound, so residents can be added without touching this test.
    EXPECT_GE(data.residents.size(), 5u);
    EXPECT_FALSE(data.cropPlots.empty());
}

/// A copy of the real design folder in which one file is changed.
class BrokenDesign : public ::testing::Test {
protected:
    // Runs before each test through gtest and is also called by the tests themselves, so it must
    // work when the folder already exists.
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Within one process the path stays the same.
        dir_ = fs::temp_directory_path() / ("isleborn-design-" + std::to_string(::getpid()));
        // Needed on repeated calls: fs::copy without options fails on a file that is already
        // there. Removing a folder that does not exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(RealDesignDir()))
            fs::copy(entry.path(), dir_ / entry.path().filename());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Parses the copy, lets the change alter it in memory and writes it back, so the file stays
    // valid JSON and only its content is wrong. Writing through operator[] to a key that does not
    // exist adds it, so a mistyped key in a change creates a field instead of failing.
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        Json json = engine::JsonFile::ParseFile((dir_ / file).string());
        change(json);
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the next load reads it.
        std::ofstream(dir_ / file) << json.dump(2);
    }
    // Replaces the file with raw text, for content that a Json value cannot express, such as a
    // syntax error.
    void WriteText(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }

    /// The message of the DataError that loading throws, or "" when it loads.
    std::string LoadError(const DesignNameChecks& checks = {}) {
        // Only DataError counts as a reported mistake. Another exception type passes through and
        // fails the test.
        try {
            SaveDesignData::Load(dir_.string(), checks);
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "";
    }

    fs::path dir_;
};

TEST_F(BrokenDesign, EachMistakeNamesItsFileAndPath) {
    struct Case {
        const char* file;
        std::function<void(Json&)> change;
        // Text the message must contain. It is usually a path with indexes from zero, but a
        // removed tutorial has no place to point at, so there its name is expected.
        const char* where;
    };
    // For a repeated name the path is that of the later entry: when fish 1 takes the name of fish
    // 0, the message must say /fish/1/fishName. A removed field is reported under the path it
    // would have had, and a removed talent box under its list.
    const Case cases[] = {
        {"quests.json", [](Json& j) { j["quests"][0].erase("questName"); }, "/quests/0/questName"},
        {"quests.json", [](Json& j) { j["quests"][1]["stages"] = 3; }, "/quests/1/stages"},
        {"quests.json", [](Json& j) { j["quests"][2]["stageCount"] = "four"; }, "/quests/2/stageCount"},
        {"quests.json", [](Json& j) { j["destinations"][1]["destinationName"] = "Coins"; },
         "/destinations/1/destinationName"},
        {"fish.json", [](Json& j) { j["fish"][1]["fishName"] = j["fish"][0]["fishName"]; },
         "/fish/1/fishName"},
        {"fish.json", [](Json& j) { j["fish"][0]["fishName"] = "DeathKnight"; }, "/fish/0/fishName"},
        {"tutorials.json", [](Json& j) { j["tutorials"].erase(13); }, "Campfire"},
        {"tutorials.json", [](Json& j) { j["tutorials"][2]["tutorialType"] = "Cooking"; },
         "/tutorials/2/tutorialType"},
        {"tutorials.json", [](Json& j) { j["tutorials"][4]["tutorialName"] = "Fish_Carp"; },
         "/tutorials/4/tutorialName"},
        {"residents.json", [](Json& j) { j["residents"][2]["NPCNumber"] = 7; }, "/residents/2/NPCNumber"},
        {"talents.json", [](Json& j) { j["sectors"][0]["boxes"].erase(8); }, "/sectors/0/boxes"},
        {"talents.json", [](Json& j) { j["sectors"][1]["boxes"][4]["talentTier"] = "Level75"; },
         "/sectors/1/boxes/4/talentTier"},
        {"talents.json", [](Json& j) { j["sectors"][2]["talentsSectorType"] = "Range"; },
         "/sectors/2/talentsSectorType"},
        {"talents.json", [](Json& j) { j["sectors"][2]["boxes"][4]["talentBonusType"] = "UnlockFlying"; },
         "/sectors/2/boxes/4/talentBonusType"},
        {"talents.json", [](Json& j) { j["tuning"].erase("projSpeed"); }, "/tuning/projSpeed"},
        {"talents.json",
         [](Json& j) {
             // Only 300 is refused, so the path ends in its index, 2. The load accepts the other
             // three numbers or at least does not report them first.
             j["unlockedColor"] = Json::array({1, 2, 300, 4});
         },
         "/unlockedColor/2"},
        {"crops.json", [](Json& j) { j["plots"][0]["stageStartedCount"] = "five"; },
         "/plots/0/stageStartedCount"},
        {"crops.json",
         [](Json& j) { j["plots"][1]["uniqueObjectString"] = j["plots"][0]["uniqueObjectString"]; },
         "/plots/1/uniqueObjectString"},
    };
    for (const Case& c : cases) {
        // Restores the unspoiled files. Otherwise the mistakes of earlier cases would remain and
        // could be reported in place of this one.
        SetUp();
        Edit(c.file, c.change);
        const std::string message = LoadError();
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << c.file << " " << c.where << ": " << message;
    }
}

TEST_F(BrokenDesign, SyntaxErrorAndMissingFileAreReported) {
    WriteText("fish.json", "{ \"fish\": [ { \"fishName\": \"Fish_Carp\", } ] }");
    std::string message = LoadError();
    EXPECT_NE(message.find("fish.json"), std::string::npos) << message;
    EXPECT_NE(message.find("line 1"), std::string::npos) << message;

    // Brings back a valid fish.json, leaving the missing crops.json as the only mistake.
    SetUp();
    fs::remove(dir_ / "crops.json");
    message = LoadError();
    EXPECT_NE(message.find("crops.json"), std::string::npos) << message;
}

TEST_F(BrokenDesign, ATutorialNamingAnUnknownIconOrTextKeyStopsTheLoad) {
    // Only the tutorials', the talents', the fish's and the quests' own names are known here (the
    // talents, the fish and the quests are checked with the same names).
    struct OwnNamesOnly final : DesignNameChecks {
        // Compares prefixes only, so a made-up key such as Tutorials.One counts as known.
        bool TextKeyExists(std::string_view key) const override {
            return key.starts_with("Tutorials.") || key.starts_with("Talents.") ||
                   key.starts_with("Items.") || key.starts_with("Quests.");
        }
        bool SpriteExists(std::string_view name) const override {
            static const std::set<std::string_view> questSprites{"icon/armory",
                                                                 "icon/buff_armory",
                                                                 "icon/buff_fishing_hut",
                                                                 "icon/buff_general_store",
                                                                 "icon/buff_potion",
                                                                 "icon/buff_tavern",
                                                                 "icon/coin",
                                                                 "icon/fishing_hut",
                                                                 "icon/general_goods",
                                                                 "icon/potions_hut",
                                                                 "icon/tavern",
                                                                 "item/food/stew",
                                                                 "item/potion/health_medium",
                                                                 "item/potion/health_small",
                                                                 "item/snack/berry_treat",
                                                                 "item/snack/fish_biscuit",
                                                                 "item/tool/bait",
                                                                 "world/emote_enchant",
                                                                 "world/quest_pennant"};
            // A name passes by prefix or by exact match in the set. For example, icon/heart has
            // none of the prefixes and is not listed, so it is refused.
            return name.starts_with("icon/tutorial_") || name.starts_with("icon/talent_") ||
                   name.starts_with("item/fish") || questSprites.count(name);
        }
    } checks;
    // The baseline for the cases below: with these checks the unchanged data loads, so a later
    // error comes from the edit. A new sprite in the real data that fits no prefix must be added
    // to the set above.
    EXPECT_EQ(LoadError(checks), "") << "the real tutorials name only known icons and keys";

    struct Case {
        std::function<void(Json&)> change;
        const char* where;
        const char* name;
    };
    const Case cases[] = {
        {[](Json& j) { j["tutorials"][3]["tutorialIcon"] = "icon/heart"; }, "/tutorials/3/tutorialIcon",
         "icon/heart"},
        {[](Json& j) { j["tutorials"][1]["tutorialNameKey"] = "Alerts.Dungeon"; },
         "/tutorials/1/tutorialNameKey", "Alerts.Dungeon"},
        {[](Json& j) {
             // The first key passes the prefix check, so the error must point at the second, index
             // 1. This shows that the lines are checked beyond the first.
             j["tutorials"][2]["lines"] = Json::array({"Tutorials.One", "Lines.Two"});
         },
         "/tutorials/2/lines/1", "Lines.Two"},
    };
    for (const Case& c : cases) {
        SetUp();
        Edit("tutorials.json", c.change);
        const std::string message = LoadError(checks);
        EXPECT_NE(message.find("tutorials.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << c.where << ": " << message;
        EXPECT_NE(message.find(c.name), std::string::npos) << c.where << ": " << message;
    }
}

}  // namespace
}  // namespace game
