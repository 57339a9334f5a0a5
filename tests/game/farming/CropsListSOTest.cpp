// The farm's crop records and plot pictures (data/design/crops.json): the real file loads, and a
// broken one stops the load with the file and the JSON path of the fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/farming/CropsListSO.h"
#include "game/items/ItemsListSO.h"

using namespace game;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The macro must expand to a string literal holding the data folder; both files read here hang off
// this one path.
const std::string kDesignDir = std::string(ISLEBORN_DATA_DIR) + "/design";

// Loaded on the first call and kept until the program ends, so the reference stays valid and both
// tests judge crops against one catalogue.
const ItemsListSO& Catalogue() {
    static const ItemsListSO catalogue = ItemsListSO::Load(kDesignDir + "/items.json", {});
    return catalogue;
}

}  // namespace

// Equal totals alone would pass with one seed grown twice and another forgotten. Counting the
// crops for each seed and wanting exactly 1 closes that gap.
TEST(CropsListSO, EveryCatalogueSeedGrowsACropWithSixLooks) {
    const CropsListSO list = CropsListSO::Load(kDesignDir + "/crops.json", Catalogue());
    ASSERT_EQ(list.cropsSOArr.size(), Catalogue().farmingSeeds.size());
    for (const ItemDef& seed : Catalogue().farmingSeeds) {
        int growing = 0;
        for (const CropSO& crop : list.cropsSOArr) {
            if (crop.seedsItem != seed.itemCode) continue;
            ++growing;
            EXPECT_TRUE(Catalogue().Contains(crop.cropPefab)) << seed.itemName;
            EXPECT_EQ(crop.stageSpriteNames.size(), static_cast<size_t>(CropsListSO::kStageCount))
                << seed.itemName;
        }
        EXPECT_EQ(growing, 1) << seed.itemName;
    }
    EXPECT_EQ(list.settings.transSprite, "icon/trans");
}

// Each case starts again from the real file and changes one place, so the path in the message can
// come from that change alone.
TEST(CropsListSO, ABrokenRecordNamesTheFileAndWhere) {
    struct Case {
        std::function<void(Json&)> change;
        const char* where;
    };
    // Record indices count from 0. A missing key is reported at the object that lacks it
    // ("/settings"), an unknown key at its own path. A repeated cropID is charged to the later
    // record, and erasing look 5 shortens the array, so the array itself is named.
    const Case cases[] = {
        {[](Json& j) { j["crops"][2]["seedsItem"] = 6100; }, "/crops/2/seedsItem"},
        {[](Json& j) { j["crops"][3]["cropPefab"] = 99999; }, "/crops/3/cropPefab"},
        {[](Json& j) { j["crops"][1]["cropID"] = j["crops"][0]["cropID"]; }, "/crops/1/cropID"},
        {[](Json& j) { j["crops"][0]["stagesSpritesDryArr"].erase(5); }, "/crops/0/stagesSpritesDryArr"},
        {[](Json& j) { j["crops"][4]["stagesSpritesDryArr"][2] = 7; }, "/crops/4/stagesSpritesDryArr/2"},
        {[](Json& j) { j["settings"].erase("groundWet"); }, "/settings"},
        {[](Json& j) { j["crops"][0]["colour"] = "red"; }, "/crops/0/colour"},
    };
    const fs::path dir = fs::temp_directory_path() / "isleborn_crops_test";
    fs::create_directories(dir);
    const std::string path = (dir / "crops.json").string();
    for (const Case& c : cases) {
        Json document = engine::JsonFile::ParseFile(kDesignDir + "/crops.json");
        c.change(document);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(path) << document.dump(2);
        try {
            CropsListSO::Load(path, Catalogue());
            // Reached when Load returns normally; the failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.where << " loaded";
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("crops.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << c.where << ": " << message;
        }
    }
    fs::remove_all(dir);
}
