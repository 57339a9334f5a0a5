/*
 * Reads the six design files behind the saved game into one SaveDesignData and stops at the first
 * record that breaks a rule. Each loader parses its file, walks an array with a reader that knows
 * its JSON path, checks a record and only then moves it into the result. One KeyNames object
 * passes through the quest, fish and tutorial loaders in turn, so a name taken in one file is
 * refused in the next. Quest names, residents and crop plots have uniqueness rules of their own
 * inside their loaders. Talents are left entirely to TalentsListSO.
 */
#include "game/scenes/SaveDesignData.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"
#include "game/core/SaveKeys.h"
#include "game/fishing/FishListSO.h"
#include "game/quests/QuestsListSO.h"

using namespace engine;

namespace game {
namespace {

using Json = nlohmann::json;
// A strict reader of one JSON object that names the file and JSON pointer in its errors.
using Reader = JsonReader;

// Upper bound given to the reader for a resident's number, which keeps the cast to int lossless.
// The tighter limit comes from LoadResidents, where the number must equal the position in the
// list.
constexpr int64_t kMaxCount = 1000;

// Keeps a parsed file together with its path. The loaders follow pointers to array elements of the
// document, so the DesignFile must stay alive for as long as any reader made from it is in use.
struct DesignFile {
    std::string path;
    Json document;

    explicit DesignFile(const std::string& filePath)
        : path(filePath), document(JsonFile::ParseFile(filePath)) {}
    Reader Root() const { return Reader(document, path, ""); }
};

/// A name that becomes a saved key on its own must be unique among all such names, the fixed
/// keys and the enemy kinds (whose names are the kill counters' keys).
class KeyNames {
public:
    // Reserves the names that no design record may take, before any file is read. Enemy kinds come
    // from the enum's member table, so a kind added to that table is reserved without a change
    // here.
    KeyNames() {
        for (const auto& [enemy, name] : EnumTraits<EnemyName>::members)
            taken_[std::string(name)] = "an enemy kind";
        using namespace SaveKeys;
        // This list is kept by hand: a fixed key that is missing from it is not refused by Claim,
        // and a design name equal to it would pass.
        for (const char* key : {kIsPlayerNameExist,
                                kPlayerName,
                                kPlayerClassNum,
                                kClassPicksAmount,
                                kPlayerLevel,
                                kPlayerCurrentXP,
                                kPlayerTargetXP,
                                kPlayerHealth,
                                kDurabilityAmount,
                                kCoins,
                                kDungeonsClearedAmount,
                                kProfessionBrewing,
                                kProfessionCrafting,
                                kProfessionFishing,
                                kProfessionCooking,
                                kFoodSkillSlot,
                                kPotionSkillSlot,
                                kRelicData,
                                kStoneAmount,
                                kWoodAmount,
                                kKeysAmount,
                                kArmoryUnlock,
                                kPotionUnlock,
                                kTavernUnlock,
                                kGeneralStoreUnlock,
                                kFishingHutUnlock,
                                kPetEnergyAmount,
                                kIsPetSkillsUnlocked,
                                kEnchantmentTableState,
                                kIsCrystalBonusActive,
                                kActiveCrystalNum,
                                kToggleSound,
                                kToggleGuide,
                                kLocalizeCurLanguage,
                                kWaterCanAmount,
                                kToolPick,
                                kSeedPick,
                                kLastTimeClicked}) {
            taken_[key] = "the game itself";
        }
    }
    // Takes the name for the record being read, or fails at that record's field. When the name
    // exists, emplace leaves the stored entry alone, so the message tells who held it first. If a
    // fish and a later tutorial were both called "Net", the tutorial would fail and the message
    // would give fish.json and the path of the fish's name.
    void Claim(const Reader& reader, std::string_view key, const std::string& name) {
        if (name.empty()) reader.Fail(key, "must not be empty: it becomes a saved-game key");
        auto [it, added] = taken_.emplace(name, reader.File() + " " + reader.PathOf(key));
        if (!added)
            reader.Fail(key,
                        fmt::format("\"{}\" is already used as a saved-game key by {}", name, it->second));
    }

private:
    // Maps each taken name to a description of its holder, which serves only to word the error for
    // a second claim.
    std::map<std::string, std::string> taken_;
};

// Quest names are compared only with each other and are not claimed in KeyNames, so a quest may
// share its name with a fish. Destination names are claimed, and so must differ from the fixed
// keys, enemy kinds, fish and tutorials as well.
void LoadQuests(const std::string& dir, SaveDesignData& data, KeyNames& names,
                const DesignNameChecks& checks) {
    DesignFile file(dir + "/quests.json");
    Reader root = file.Root();
    root.AllowOnly({"quests", "destinations"});
    std::set<std::string> questNames;
    for (const auto& [value, path] : root.Array("quests", true)) {
        Reader quest(*value, file.path, path);
        QuestRecord record = QuestsListSO::ReadQuest(quest, checks);
        // Both the check and its message need the name, so they come before the record is moved
        // into the list.
        if (!questNames.insert(record.questName).second) {
            quest.Fail("questName", fmt::format("\"{}\" names another quest too", record.questName));
        }
        data.quests.push_back(std::move(record));
    }
    for (const auto& [value, path] : root.Array("destinations", true)) {
        Reader destination(*value, file.path, path);
        QuestDestinationRecord record = QuestsListSO::ReadDestination(destination, checks);
        names.Claim(destination, "destinationName", record.destinationName);
        data.destinations.push_back(std::move(record));
    }
    // Runs last because it is given both complete lists; a destination read early could not be
    // checked against them sooner.
    QuestsListSO::CheckDestinations(file.path, data.quests, data.destinations);
}

void LoadFish(const std::string& dir, SaveDesignData& data, KeyNames& names, const DesignNameChecks& checks) {
    DesignFile file(dir + "/fish.json");
    Reader root = file.Root();
    // The pages are the fishing book's own (FishListSO::Load, with the book).
    root.AllowOnly({"fish", "pages"});
    for (const auto& [value, path] : root.Array("fish", true)) {
        Reader fish(*value, file.path, path);
        FishSO record = FishListSO::ReadFish(fish, checks);
        names.Claim(fish, "fishName", record.fishName);
        data.fish.push_back(std::move(record));
    }
}

// Requires exactly one tutorial for each kind in the enum's member table. The set of seen kinds
// serves twice: a failed insert reveals a second tutorial of a kind, and the pass after the loop
// finds kinds that never came.
void LoadTutorials(const std::string& dir, SaveDesignData& data, KeyNames& names,
                   const DesignNameChecks& checks) {
    DesignFile file(dir + "/tutorials.json");
    Reader root = file.Root();
    root.AllowOnly({"tutorials"});
    std::set<TutorialType> seen;
    for (const auto& [value, path] : root.Array("tutorials", true)) {
        Reader tutorial(*value, file.path, path);
        tutorial.AllowOnly({"tutorialName", "tutorialType", "tutorialNameKey", "tutorialInfoKey",
                            "tutorialActionOrNot", "tutorialIcon", "lines"});
        TutorialSO record;
        record.tutorialName = tutorial.RequiredString("tutorialName");
        names.Claim(tutorial, "tutorialName", record.tutorialName);
        record.tutorialType = ReadEnum<TutorialType>(tutorial, "tutorialType", "TutorialType");
        record.tutorialNameKey = CheckedTextKey(tutorial, "tutorialNameKey", checks);
        record.tutorialInfoKey = CheckedTextKey(tutorial, "tutorialInfoKey", checks);
        record.tutorialActionOrNot =
            ReadEnum<TutorialActionOrNot>(tutorial, "tutorialActionOrNot", "TutorialActionOrNot");
        record.tutorialIconName = CheckedSprite(tutorial, "tutorialIcon", checks);
        for (const auto& [line, linePath] : tutorial.Array("lines", false)) {
            // Tested before get, which would otherwise throw the JSON library's own type error,
            // without the file and path that FailAt reports.
            if (!line->is_string()) tutorial.FailAt(linePath, "expected a text key");
            const std::string key = line->get<std::string>();
            if (!checks.TextKeyExists(key)) {
                tutorial.FailAt(linePath, fmt::format("there is no text key \"{}\"", key));
            }
            record.lines.push_back(key);
        }
        if (!seen.insert(record.tutorialType).second) {
            tutorial.Fail("tutorialType",
                          fmt::format("a second tutorial of the kind {}", EnumName(record.tutorialType)));
        }
        data.tutorials.push_back(std::move(record));
    }
    // A kind added to TutorialType's member table therefore needs an entry in tutorials.json too,
    // or loading fails. The error is placed on the whole array, as there is no entry to point at.
    for (const auto& [type, name] : EnumTraits<TutorialType>::members) {
        if (!seen.count(type))
            root.Fail("tutorials", fmt::format("there is no tutorial of the kind {}", name));
    }
}

// The list's current size is the only number accepted next, which rules out gaps, repeats and
// reordering in one test. With numbers 0, 1, 3 the third entry fails, because two residents are
// stored and 2 was due. New residents therefore go at the end of the list.
void LoadResidents(const std::string& dir, SaveDesignData& data) {
    DesignFile file(dir + "/residents.json");
    Reader root = file.Root();
    root.AllowOnly({"residents"});
    for (const auto& [value, path] : root.Array("residents", true)) {
        Reader resident(*value, file.path, path);
        resident.AllowOnly({"NPCNumber", "name"});
        ReputationNPCSO record;
        record.NPCNumber = static_cast<int>(resident.RequiredInteger("NPCNumber", 0, kMaxCount));
        // The number keys the resident's saved values and its entry in the reputation tab.
        if (record.NPCNumber != static_cast<int>(data.residents.size())) {
            resident.Fail("NPCNumber",
                          fmt::format("is {}, but the resident is entry {} of the list; they must be equal",
                                      record.NPCNumber, data.residents.size()));
        }
        // Read only so that a missing or mistyped name is an error; the value is dropped and the
        // record keeps just the number.
        resident.RequiredString("name");
        data.residents.push_back(record);
    }
}

// Plot strings are prefixes of saved keys rather than whole keys, so they are compared only among
// plots and not claimed in KeyNames.
void LoadCrops(const std::string& dir, SaveDesignData& data) {
    DesignFile file(dir + "/crops.json");
    Reader root = file.Root();
    // The crops and the plots' shared pictures are read with the farm (CropsListSO).
    root.AllowOnly({"plots", "crops", "settings"});
    std::set<std::string> seen;
    for (const auto& [value, path] : root.Array("plots", true)) {
        Reader plot(*value, file.path, path);
        plot.AllowOnly({"uniqueObjectString", "stageCompleteCount", "stageStartedCount"});
        CropPlotRecord record;
        record.uniqueObjectString = plot.RequiredString("uniqueObjectString");
        if (record.uniqueObjectString.empty())
            plot.Fail("uniqueObjectString", "must not be empty: it prefixes the plot's saved keys");
        if (!seen.insert(record.uniqueObjectString).second) {
            plot.Fail("uniqueObjectString",
                      fmt::format("\"{}\" names another plot too", record.uniqueObjectString));
        }
        // Both counts must lie between 1 and 16, so a plot with zero stages is refused here.
        record.stageCompleteCount = static_cast<int>(plot.RequiredInteger("stageCompleteCount", 1, 16));
        record.stageStartedCount = static_cast<int>(plot.RequiredInteger("stageStartedCount", 1, 16));
        data.cropPlots.push_back(std::move(record));
    }
}

}  // namespace

// The order of the first three loaders decides which file is blamed for a shared name: the one
// read later. An error leaves by exception, so a caller gets either the complete data or none.
SaveDesignData SaveDesignData::Load(const std::string& designDir, const DesignNameChecks& checks) {
    SaveDesignData data;
    KeyNames names;
    LoadQuests(designDir, data, names, checks);
    LoadFish(designDir, data, names, checks);
    LoadTutorials(designDir, data, names, checks);
    LoadResidents(designDir, data);
    data.talents = TalentsListSO::Load(designDir + "/talents.json", checks);
    LoadCrops(designDir, data);
    return data;
}

}  // namespace game
