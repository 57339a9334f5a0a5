// A game played from a new character to a save, then started again from the file: every key
// the save wrote comes back through the managers that own it and is saved again unchanged.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "engine/storage/SqliteStore.h"
#include "game/core/SaveBasicInfo.h"
#include "harness/GameHarness.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/game/core/LiveSaveState.h"

using namespace engine;

namespace game {
namespace {

/// Every entry of the saved game's file, its type and its value in SQL notation by key.
std::map<std::string, std::string> Entries(const std::string& path) {
    std::map<std::string, std::string> entries;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        const char* sql = "SELECT key, typeof(value) || ' ' || quote(value) FROM entries";
        if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                entries[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return entries;
}

/// Plays one session on the saved game at `path`.
class Session {
public:
    explicit Session(const std::string& path) : store_(SqliteStore::Open(path)) {
        GameHarness::Options options;
        options.store = store_.get();
        h = std::make_unique<GameHarness>(options);
    }
    std::unique_ptr<GameHarness> h;

private:
    std::unique_ptr<SqliteStore> store_;
};

TEST(SavedGame, ANewCharacterSavedAndRestartedComesBackAsItWas) {
    engine::testing::TempDir dir;
    const std::string path = dir.File("isleborn.db");
    {
        Session first(path);
        first.h->Step(15.5f);  // the intro and the splash fade, then the new-character panel
        PlayerStatsManager::instance->GetPlayerNameInput("Wren");
        PlayerStatsManager::instance->CompletePlayerNameEditing();
        ASSERT_TRUE(PlayerStatsManager::instance->isName);
        test::FillLiveState();
        CoinsManager::instance->AddCoins(4);
        ASSERT_TRUE(first.h->Click("SaveButton"));
        first.h->Step(3.5f);
    }
    const std::map<std::string, std::string> saved = Entries(path);
    EXPECT_EQ(saved.at("PlayerName"), "text 'Wren'");
    EXPECT_EQ(saved.at("Coins"), "integer 325");

    {
        Session second(path);
        second.h->Step(4.0f);  // a continued game: no intro, the splash has faded
        EXPECT_EQ(PlayerStatsManager::instance->playerName, "Wren");
        EXPECT_EQ(CoinsManager::instance->coinsAmount, 325);
        EXPECT_EQ(test::BagSlot(0).itemCode, 12);
        EXPECT_EQ(RelicManager::Get()->CurrentActiveRelicType, RelicType::Wood_Produce);
        SaveBasicInfo::instance->SaveData();
    }
    const std::map<std::string, std::string> again = Entries(path);
    for (const auto& [key, value] : saved) {
        auto it = again.find(key);
        ASSERT_NE(it, again.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    EXPECT_EQ(again.size(), saved.size()) << "the second save wrote keys the first did not";
}

}  // namespace
}  // namespace game
