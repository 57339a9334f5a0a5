// The fishing tuning file: the real one loads; a broken one names the file, the place and what
// is wrong; pool codes the catalogue lacks are left out with a log line instead of stopping the
// game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/fishing/FishingDesign.h"
#include "game/items/ItemsListSO.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"

using namespace game;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Builds a catalogue whose items carry nothing but a code, which is enough to decide whether a
// pool entry is known.
ItemsListSO CatalogueWith(std::initializer_list<int> codes) {
    ItemsListSO catalogue;
    for (int code : codes) {
        ItemDef item;
        item.itemCode = code;
        catalogue.allItems.push_back(item);
    }
    return catalogue;
}

// Gives each test a changed copy of the real tuning file. The process id in the name keeps test
// processes running side by side from overwriting each other's file, and TearDown removes it.
class FishingDesignFile : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (fs::temp_directory_path() / ("isleborn-fishing-" + std::to_string(::getpid()) + ".json"))
                    .string();
    }
    void TearDown() override { fs::remove(path_); }

    /// The real file with `change` made to it.
    void WriteChanged(const std::function<void(Json&)>& change) {
        // Starting from the real file means that the change is the only thing that can be wrong.
        // The unnamed stream closes at the end of its statement, so the text is complete before a
        // test loads it.
        Json json = engine::JsonFile::ParseFile(GameHarness::DataDir() + "/design/fishing.json");
        change(json);
        std::ofstream(path_) << json.dump(2);
    }
    // Returns the message of a DataError, or an empty string when the file loads; exceptions of
    // other types pass through and fail the test.
    std::string LoadError(const ItemsListSO& catalogue) {
        try {
            FishingDesign::Load(path_, catalogue);
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "";
    }

    std::string path_;
};

}  // namespace

TEST_F(FishingDesignFile, TheGamesFileGivesBothPlatformsTheirValues) {
    // The pool is replaced so that the small catalogue below covers it. The leading 1 is not in
    // that catalogue and must still be kept.
    WriteChanged([](Json& json) { json["randomLootObjectsArr"] = {1, 8004, 8005}; });
    const FishingDesign design = FishingDesign::Load(path_, CatalogueWith({8004, 8005}));
    EXPECT_EQ(design.chancesToNoLoot, 8);
    EXPECT_EQ(design.randomLootObjectsArr, (std::vector<int>{1, 8004, 8005}));
    // The expected hook values are read from the game's own file, so retuning them does not break
    // the test. Each platform is compared with its own section.
    const Json real = engine::JsonFile::ParseFile(GameHarness::DataDir() + "/design/fishing.json");
    EXPECT_FLOAT_EQ(design.miniGameValuesSO.hookSizePC,
                    real["miniGameValues"]["PC"]["hookSize"].get<float>());
    EXPECT_FLOAT_EQ(design.miniGameValuesSO.hookSizeMobile,
                    real["miniGameValues"]["Mobile"]["hookSize"].get<float>());
    EXPECT_FLOAT_EQ(design.miniGameValuesSO.hookPullPowerMobile,
                    real["miniGameValues"]["Mobile"]["hookPullPower"].get<float>());
}

TEST_F(FishingDesignFile, ABrokenFileNamesTheFileThePlaceAndTheProblem) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        // Text the message must contain: a path from the root for a bad value, or just the key for
        // a missing or unknown field.
        const char* where;
    };
    // The limits are tested at their edges: a threshold of 0 is already too low, and a hook size
    // of exactly 1.0 is already too big.
    const Case cases[] = {
        {"no threshold", [](Json& j) { j.erase("chancesToNoLoot"); }, "chancesToNoLoot"},
        {"threshold 0", [](Json& j) { j["chancesToNoLoot"] = 0; }, "/chancesToNoLoot"},
        {"a pool entry that is no code", [](Json& j) { j["randomLootObjectsArr"][2] = "carp"; },
         "/randomLootObjectsArr/2"},
        {"an unknown field", [](Json& j) { j["chanceToCatch"] = 3; }, "chanceToCatch"},
        {"no mobile values", [](Json& j) { j["miniGameValues"].erase("Mobile"); }, "Mobile"},
        {"a hook as big as the bar", [](Json& j) { j["miniGameValues"]["PC"]["hookSize"] = 1.0; },
         "/miniGameValues/PC/hookSize"},
        {"a missing value", [](Json& j) { j["miniGameValues"]["Mobile"].erase("smoothMotion"); },
         "smoothMotion"},
    };
    for (const Case& c : cases) {
        // Rewrites the file from the real one for every case, so an earlier case's damage is gone.
        WriteChanged(c.change);
        const std::string message = LoadError(CatalogueWith({7100, 7101, 7102, 7103, 7104}));
        EXPECT_NE(message.find(path_), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << c.what << ": " << message;
    }
}

TEST_F(FishingDesignFile, PoolCodesTheCatalogueLacksAreLeftOutWithALogLine) {
    // Two codes are unknown to the catalogue, 7999 and 7100. The first survives because of its
    // position, the other is dropped, and four entries become three with their order kept.
    WriteChanged([](Json& json) { json["randomLootObjectsArr"] = {7999, 8004, 7100, 8005}; });
    // Must exist before Load runs, because the line about the dropped code is written during
    // loading.
    test_support::LogCapture log;
    const FishingDesign design = FishingDesign::Load(path_, CatalogueWith({8004, 8005}));
    EXPECT_EQ(design.randomLootObjectsArr, (std::vector<int>{7999, 8004, 8005}))
        << "entry 0 is never caught and keeps its place";
    // Exactly one line may mention the dropped code, and the log must also name the file so that
    // the entry can be found.
    EXPECT_EQ(log.CountContaining("7100"), 1);
    EXPECT_TRUE(log.Contains(path_));
}
