// The enemy tuning file: the real one loads, and a broken entry is an error naming the file,
// the entry and what is wrong.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataError.h"
#include "game/combat/EnemiesListSO.h"
#include "harness/GameHarness.h"
#include "tests/engine/storage/TempDir.h"

using namespace game;

namespace {

// A complete, valid entry that the cases alter one fragment at a time. With() matches it character
// by character, so a change of spacing or key order here also needs the fragments below changed.
const std::string kGood =
    R"({"enemyName": "Slime", "maxHealth": 14, "enemyPower": 3, "xpToGiveOnDeath": 6, "isChanceToDropLoot": true,
        "chancesToNoLoot": 6, "isBoss": false, "bonusXP": 3, "hurtSoundNum": 0, "attackSoundNum": 0,
        "deathSoundNum": 0, "movementSpeed": 1.2, "chaseMaxRange": 4.5, "chaseMinRange": 0.9})";

// Works on a copy and swaps the first match only. The fragment has to occur in kGood: otherwise
// find gives npos and replace throws std::out_of_range, so a mistyped fragment cannot pass for an
// unchanged entry.
std::string With(const std::string& from, const std::string& to) {
    std::string entry = kGood;
    entry.replace(entry.find(from), from.size(), to);
    return entry;
}

}  // namespace

TEST(EnemiesListSO, TheGameFileTunesEveryKindOnce) {
    const EnemiesListSO list = EnemiesListSO::Load(GameHarness::DataDir() + "/design/enemies.json");
    EXPECT_GE(list.enemies.size(), 6u);
    // Stops the test here when the kind is absent, because the next line dereferences the result.
    ASSERT_NE(list.Find(EnemyName::Beast), nullptr);
    EXPECT_TRUE(list.Find(EnemyName::Beast)->isBoss);
    EXPECT_EQ(list.Find(EnemyName::Medusa), nullptr);
}

TEST(EnemiesListSO, ABrokenEntryNamesTheFileTheEntryAndTheFault) {
    struct Case {
        std::string second;
        std::string mentions;
    };
    // A valid entry at index 0, which is why the faults are expected under /enemies/1. Using it
    // again as the second entry makes the duplicate case.
    const std::string first = With("\"Slime\"", "\"Bat\"");
    const Case cases[] = {
        {With("\"Slime\"", "\"Dragon\""), "/enemies/1/enemyName"},
        {first, "listed twice"},
        {With("\"maxHealth\": 14, ", ""), "/enemies/1/maxHealth"},
        {With("\"chancesToNoLoot\": 6", "\"chancesToNoLoot\": 12"), "/enemies/1/chancesToNoLoot"},
        {With("\"chaseMinRange\": 0.9", "\"chaseMinRange\": 9"), "above chaseMaxRange"},
        {With("\"isBoss\"", "\"isBos\""), "isBos"},
    };
    engine::testing::TempDir dir;
    for (const Case& c : cases) {
        const std::string file =
            dir.Write("enemies.json", "{\"enemies\": [" + first + ", " + c.second + "]}");
        try {
            EnemiesListSO::Load(file);
            // Without this line a broken entry that loads would throw nothing and the case would
            // pass unnoticed.
            ADD_FAILURE() << "loaded: " << c.mentions;
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}
