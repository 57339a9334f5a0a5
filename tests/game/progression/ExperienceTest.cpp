// Experience and levels as the player earns them: the curve across several levels in one gain,
// the alerts and the heal of each level, the top bar, and every gain stored and reloaded.

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "harness/GameHarness.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

XPManager& XP() {
    return *XPManager::instance;
}

bool Shows(GameHarness& h, const std::string& wanted) {
    for (Text* text : h.Runtime().Scenes().FindObjectsOfType<Text>()) {
        if (text->text == wanted) return true;
    }
    return false;
}

std::string LevelUpAlert(int level) {
    return Localize("Alerts.LevelUp") + " " + std::to_string(level) + "!";
}

std::string TopBarText(GameHarness& h, const char* name) {
    const Text* text = h.FindComponent<Text>(name);
    return text ? text->text : "<none>";
}

}  // namespace

TEST(Experience, GainsPassAsManyLevelsAsTheySuffice) {
    // The need at level L is 100 + 5 x (L(L+1)/2 - 1): 100, 110, 125, 145, 170, 200...
    struct Case {
        int gain;
        int level, currentXP, targetXP, percent;
    };
    const Case cases[] = {
        {0, 1, 0, 100, 0},     {99, 1, 99, 100, 99},
        {100, 2, 0, 110, 0},    // exactly on the target: a level and nothing left over
        {235, 3, 25, 125, 20},  // 100 + 110 used, 25 of 125 left
        {650, 6, 0, 200, 0},    // five levels in one gain
        {651, 6, 1, 200, 0},    // 0.5 % rounds to the even 0
        {653, 6, 3, 200, 2},    // 1.5 % rounds to the even 2
    };
    for (const Case& c : cases) {
        InventoryTestGame game;
        XP().AddXP(c.gain);
        EXPECT_EQ(XP().level, c.level) << "gain " << c.gain;
        EXPECT_EQ(XP().currentXP, c.currentXP) << "gain " << c.gain;
        EXPECT_EQ(XP().targetXP, c.targetXP) << "gain " << c.gain;
        EXPECT_EQ(TopBarText(*game.h, "LevelTextTopScreen"), std::to_string(c.level)) << "gain " << c.gain;
        EXPECT_EQ(TopBarText(*game.h, "XPPercentText"), std::to_string(c.percent) + "%") << "gain " << c.gain;
        for (int stat :
             {XP().meleeAPBase, XP().meleeASBase, XP().rangeAPBase, XP().rangeASBase, XP().armourBase})
            EXPECT_EQ(stat, c.level) << "gain " << c.gain;
    }
}

TEST(Experience, EachLevelOfOneGainHasItsOwnAlertAndTheStatsFollow) {
    InventoryTestGame game;
    game.h->Step(3.0f);  // past the welcome-back alert
    XP().AddXP(235);
    EXPECT_TRUE(Shows(*game.h, LevelUpAlert(2)));
    EXPECT_TRUE(Shows(*game.h, LevelUpAlert(3)));
    EXPECT_FALSE(Shows(*game.h, LevelUpAlert(4)));
    // The character's stats were recomputed with the new level.
    EXPECT_EQ(PlayerStatsManager::instance->totalArmour, 3 + game.Armor().armorAmount);
}

TEST(Experience, TheBarFillsWithTheExperienceOfTheLevel) {
    InventoryTestGame game;
    XP().AddXP(235);
    game.h->StepFrames(1);
    EXPECT_FLOAT_EQ(game.h->FindComponent<UIImage>("XPBar")->fillAmount, 25.0f / 125.0f);
}

TEST(Experience, ALevelUpHealsAHurtCharacterOnly) {
    for (float health : {40.0f, 100.0f}) {
        InventoryTestGame game;
        PlayerMovement::instance->playerHealth = health;
        XP().AddXP(100);
        EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 100.0f) << "from " << health;
    }
    InventoryTestGame game;
    PlayerMovement::instance->playerHealth = 40.0f;
    XP().AddXP(99);  // no level, no heal
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 40.0f);
}

TEST(Experience, EveryGainIsStoredAtOnceAndReloads) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        XP().AddXP(235);
        EXPECT_EQ(store.GetInt(SaveKeys::kPlayerLevel), 3);
        EXPECT_EQ(store.GetInt(SaveKeys::kPlayerCurrentXP), 25);
        EXPECT_EQ(store.GetInt(SaveKeys::kPlayerTargetXP), 125);
    }
    InventoryTestGame again(&store);
    EXPECT_EQ(XP().level, 3);
    EXPECT_EQ(XP().currentXP, 25);
    EXPECT_EQ(XP().targetXP, 125);
    EXPECT_EQ(XP().armourBase, 3);
    EXPECT_EQ(TopBarText(*again.h, "XPPercentText"), "20%");
}

TEST(Experience, AbsentZeroOrDamagedValuesLoadAsAFirstLevel) {
    struct Case {
        const char* what;
        int level, currentXP, targetXP;
        int expectedLevel, expectedXP, expectedTarget;
    };
    const Case cases[] = {
        {"absent", 0, 0, 0, 1, 0, 100},
        {"kept", 7, 60, 235, 7, 60, 235},
        {"negative", -3, -5, -100, 1, 0, 100},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.level != 0) store.SetInt(SaveKeys::kPlayerLevel, c.level);
        if (c.currentXP != 0) store.SetInt(SaveKeys::kPlayerCurrentXP, c.currentXP);
        if (c.targetXP != 0) store.SetInt(SaveKeys::kPlayerTargetXP, c.targetXP);
        InventoryTestGame game(&store);
        EXPECT_EQ(XP().level, c.expectedLevel) << c.what;
        EXPECT_EQ(XP().currentXP, c.expectedXP) << c.what;
        EXPECT_EQ(XP().targetXP, c.expectedTarget) << c.what;
        // A damaged save must not stall the level loop: the next gain still levels normally.
        XP().AddXP(c.expectedTarget - c.expectedXP);
        EXPECT_EQ(XP().level, c.expectedLevel + 1) << c.what;
    }
}
