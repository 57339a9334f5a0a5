// The residents' design file: the real one loads, and each kind of damage stops loading with
// a message that names the file and the broken entry.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/residents/ResidentsListSO.h"
#include "harness/GameHarness.h"

using namespace game;

namespace {

std::string RealPath() {
    return GameHarness::DataDir() + "/design/shops.json";
}

/// The game's own catalogue, which has every code the real file names and not 999999.
const ItemsListSO& Catalogue() {
    // Loaded on the first call and kept for the rest of the run, so the damaged cases don't read
    // the item file again.
    static const ItemsListSO catalogue = ItemsListSO::Load(GameHarness::DataDir() + "/design/items.json", {});
    return catalogue;
}

}  // namespace

TEST(ResidentsListSO, TheRealFileLoads) {
    const ResidentsListSO list = ResidentsListSO::Load(RealPath(), Catalogue());
    EXPECT_EQ(list.residents.size(), 6u);
    for (const ResidentSO& resident : list.residents) EXPECT_GE(resident.npcNumber, 0) << resident.spot;
    EXPECT_FALSE(list.walkers.empty());
    EXPECT_FALSE(list.questionPages.empty());
}

TEST(ResidentsListSO, DamageIsReportedWithTheFileAndTheEntry) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        // Text the error must contain besides the file name, so that a designer can find the
        // broken entry.
        const char* mentions;
    };
    // Each replacement leaves the JSON well formed, so loading has to fail on the content and not
    // in the parser. The last two cases break a count: one waypoint where a walk needs a second,
    // and three favourites where the file has four.
    const Case cases[] = {
        {"unknown good", "{\"itemCode\": 100}", "{\"itemCode\": 999999}", "999999"},
        {"repNum out of range", "\"repNum\": 1}", "\"repNum\": 7}", "repNum"},
        {"duplicate vendor number", "\"vendorNum\": 1,", "\"vendorNum\": 0,", "vendorNum"},
        {"unknown field", "\"givesQuests\": true", "\"givesQuest\": true", "givesQuest"},
        {"one waypoint", "[[0, 0], [4, 0], [8, 0]]", "[[0, 0]]", "waypoints"},
        {"three favourites", "\"favorites\": [40, 42, 6002, 8013]", "\"favorites\": [40, 42, 6002]",
         "favorites"},
    };
    const std::string real = engine::JsonFile::ReadText(RealPath());
    const std::filesystem::path broken =
        std::filesystem::temp_directory_path() / "residents_broken_shops.json";
    for (const Case& c : cases) {
        // Every case starts from a fresh copy of the real text, so damage from one case doesn't
        // carry into the next.
        std::string text = real;
        const size_t at = text.find(c.from);
        // The pattern must match the design file character for character, spacing included. If the
        // file is edited or reformatted, this stops the test instead of letting an undamaged copy
        // load.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, std::string(c.from).size(), c.to);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it. Opening it also truncates what the previous case wrote.
        std::ofstream(broken) << text;
        try {
            ResidentsListSO::Load(broken.string(), Catalogue());
            // Reached when Load didn't throw. The failure is recorded without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(broken.filename().string()), std::string::npos)
                << c.what << ": " << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << c.what << ": " << message;
        }
    }
    std::filesystem::remove(broken);
}
