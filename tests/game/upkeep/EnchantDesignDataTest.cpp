// The crystal and relic design data: the game's files load, and a broken record is an error
// naming the file, the JSON path and what is wrong.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/items/ItemsListSO.h"
#include "game/upkeep/AllRelicsData_SO.h"
#include "game/upkeep/CrystalsListSO.h"
#include "harness/GameHarness.h"
#include "tests/engine/storage/TempDir.h"

using namespace game;
using Json = nlohmann::json;

namespace {

// Loads the crystal and relic design files with the game's own loaders, first as they are and then
// as copies with one fault each. A table row pairs a change to the parsed JSON with a text the
// error must mention; ExpectEachBreakageNamed makes the change, writes the copy to a temporary
// folder and expects loading it to throw a DataError. Relics refer to their gems by item code, so
// their loader is also given the item catalogue.
std::string DesignFile(const char* name) {
    return GameHarness::DataDir() + "/design/" + name;
}

// The local static is loaded on the first call and shared from then on; the const reference keeps
// one test from changing it for another.
const ItemsListSO& Catalogue() {
    static const ItemsListSO catalogue = ItemsListSO::Load(DesignFile("items.json"), DesignNameChecks{});
    return catalogue;
}

// One deliberate fault: a label for the failure message, the change made to the JSON in place, and
// the text that the error must contain.
struct Breakage {
    const char* what;
    std::function<void(Json&)> change;
    const char* mentions;
};

/// Each breakage of the game's file `name`, loaded by `load`, fails naming the file and `mentions`.
void ExpectEachBreakageNamed(const char* name, const std::vector<Breakage>& breakages,
                             const std::function<void(const std::string&)>& load) {
    engine::testing::TempDir dir;
    for (const Breakage& b : breakages) {
        // Parsed anew from the game's file for every row, so the faults do not add up.
        Json json = engine::JsonFile::ParseFile(DesignFile(name));
        b.change(json);
        // The path of the copy is kept because the error has to name the file that was loaded, not
        // the game's own.
        const std::string file = dir.Write(name, json.dump(2));
        try {
            load(file);
            // Reached only when the load did not throw. Any exception other than a DataError is
            // not caught here and fails the whole test.
            ADD_FAILURE() << "loaded: " << b.what;
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << b.what << ": " << message;
            EXPECT_NE(message.find(b.mentions), std::string::npos) << b.what << ": " << message;
        }
    }
}

}  // namespace

TEST(EnchantDesignData, TheGameFilesHoldFourCrystalsInOrderAndOneRecordPerRelic) {
    const CrystalsListSO crystals = CrystalsListSO::Load(DesignFile("crystals.json"), {});
    ASSERT_EQ(crystals.crystals.size(), 4u);
    // A crystal's place in the list is also its number in play and in the store, so the order
    // matters as much as the count.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(crystals.crystals[i].crystalType, CrystalsListSO::kOrder[i]);

    const AllRelicsData_SO relics = AllRelicsData_SO::Load(DesignFile("relics.json"), Catalogue(), {});
    // Goes through the enum and not through the file's records, so a type without a record is
    // noticed. NONE must have a record too, but without a gem, while every other type needs one.
    for (const auto& [type, name] : EnumTraits<RelicType>::members) {
        const RelicSO* relic = relics.ReturnRelic(type);
        ASSERT_NE(relic, nullptr) << name;
        EXPECT_EQ(relic->relicReqGemItemScript != nullptr, type != RelicType::NONE) << name << ": its gem";
    }
}

TEST(EnchantDesignData, ABrokenCrystalNamesTheFileAndThePlace) {
    // The swap is reported at index 0, the first place out of order. With erase(3) the last of
    // four is gone and no entry is left to point at, so the error speaks of the count.
    const std::vector<Breakage> breakages = {
        {"two swapped", [](Json& j) { std::swap(j["crystals"][0], j["crystals"][1]); },
         "/crystals/0/crystalType"},
        {"one missing", [](Json& j) { j["crystals"].erase(3); }, "expected 4 crystals"},
        {"a negative bonus", [](Json& j) { j["crystals"][2]["bonusValue"] = -1; }, "/crystals/2/bonusValue"},
        {"an unknown type", [](Json& j) { j["crystals"][1]["crystalType"] = "Red"; },
         "/crystals/1/crystalType"},
        {"an unknown field", [](Json& j) { j["crystals"][0]["colour"] = "blue"; }, "colour"},
    };
    ExpectEachBreakageNamed("crystals.json", breakages,
                            [](const std::string& file) { CrystalsListSO::Load(file, {}); });
}

TEST(EnchantDesignData, ABrokenRelicNamesTheFileAndThePlace) {
    // A missing relic has no place in the file, so the error must give its name, that of the
    // erased record. The duplicate in the next row is expected at index 1, where the type was
    // overwritten.
    const std::vector<Breakage> breakages = {
        {"a relic missing", [](Json& j) { j["allRelicsDataArr"].erase(1); }, "Watering_Can"},
        {"a relic twice", [](Json& j) { j["allRelicsDataArr"][1]["relicType"] = "Movement_Speed"; },
         "/allRelicsDataArr/1/relicType"},
        {"an unknown gem", [](Json& j) { j["allRelicsDataArr"][2]["relicReqGemItemCode"] = 123456; },
         "/allRelicsDataArr/2/relicReqGemItemCode"},
        {"no gem", [](Json& j) { j["allRelicsDataArr"][3].erase("relicReqGemItemCode"); },
         "/allRelicsDataArr/3/relicReqGemItemCode"},
        {"an unknown relic", [](Json& j) { j["allRelicsDataArr"][0]["relicType"] = "Luck"; },
         "/allRelicsDataArr/0/relicType"},
    };
    ExpectEachBreakageNamed("relics.json", breakages,
                            [](const std::string& file) { AllRelicsData_SO::Load(file, Catalogue(), {}); });
}
