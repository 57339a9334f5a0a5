// Relics in the running game: the tab's lock, activating a relic for one gem, the two value
// relics replacing each other's effect, and the active relic surviving a restart.

#include <gtest/gtest.h>

#include <memory>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/farming/WateringCanManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/upkeep/RelicManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

constexpr int kSapphire = 8042;  // the gem of Movement_Speed
constexpr int kEmerald = 8041;   // the gem of Watering_Can
constexpr int kTopaz = 8044;     // the gem of Crops_Produce
/// The saved stage flag that unlocks the relics: stage index 9 of the quest with code 11.
constexpr const char* kRelicUnlockKey = "TheaterQuest9";

RelicManager& Relics() {
    return *RelicManager::Get();
}

/// A continuing game whose relic feature is unlocked (or not), with no relic active yet (the
/// character was made with none; an absent value would read as Movement_Speed).
std::unique_ptr<InventoryTestGame> Game(MemoryStore& store, bool unlocked = true) {
    store.SetInt(kRelicUnlockKey, unlocked ? 1 : 0);
    if (!store.HasKey("RelicData")) store.SetInt("RelicData", ToInt(RelicType::NONE));
    return std::make_unique<InventoryTestGame>(&store);
}

void Activate(RelicType type) {
    Relics().SelectRelicTab(*Relics().ReturnSpecificRelicData(type));
    Relics().PickNewRelic();
}

int Units(int code) {
    return InventoryTestGame::Inv().ReturnItemQuantityByItemCodeInAllInventory(code);
}

}  // namespace

TEST(Relics, ActivatingTakesExactlyOneGemFromAnySlotAndNoneWhenItIsMissing) {
    struct Case {
        const char* what;
        bool inEquipmentSlot;
    };
    for (const Case c : {Case{"in the bag", false}, Case{"in an equipment slot", true}}) {
        MemoryStore store;
        auto game = Game(store);
        InventoryTestGame::Put(c.inEquipmentSlot ? InventoryTestGame::Armor() : InventoryTestGame::Bag(3),
                               kSapphire, 2);
        Activate(RelicType::Movement_Speed);
        EXPECT_EQ(Relics().CurrentActiveRelicType, RelicType::Movement_Speed) << c.what;
        EXPECT_EQ(Units(kSapphire), 1) << c.what;
        EXPECT_EQ(store.GetInt("RelicData"), ToInt(RelicType::Movement_Speed)) << c.what;
        EXPECT_EQ(Relics().CurrentSelectedRelicType, RelicType::NONE)
            << c.what << ": the selection is cleared";

        // The same relic again: refused, no gem spent.
        game->ClearAlert();
        Activate(RelicType::Movement_Speed);
        EXPECT_TRUE(game->Alerted("Alerts.Relic.ThisRelicIsActive")) << c.what << ": " << game->Alert();
        EXPECT_EQ(Units(kSapphire), 1) << c.what;

        // Another relic without its gem: the missing gem is named, nothing changes.
        game->ClearAlert();
        Activate(RelicType::Watering_Can);
        EXPECT_EQ(game->Alert(),
                  Localize("AlertPet.RequiredItemIsMissing") + " (" + Localize("Items.Emerald.Name") + ")")
            << c.what;
        EXPECT_EQ(Relics().CurrentActiveRelicType, RelicType::Movement_Speed) << c.what;
        EXPECT_EQ(Units(kSapphire), 1) << c.what;
        EXPECT_EQ(store.GetInt("RelicData"), ToInt(RelicType::Movement_Speed)) << c.what;
    }
}

TEST(Relics, ANewRelicReplacesTheValueEffectOfThePreviousOne) {
    MemoryStore store;
    auto game = Game(store);
    PlayerMovement& player = *PlayerMovement::instance;
    WateringCanManager& can = *WateringCanManager::instance;
    const int water = Relics().ReturnSpecificRelicData(RelicType::Watering_Can)->bonusAmount;
    const int speed = Relics().ReturnSpecificRelicData(RelicType::Movement_Speed)->bonusAmount;
    ASSERT_GT(water, 30);
    ASSERT_GT(speed, 0);
    InventoryTestGame::Put(InventoryTestGame::Bag(0), kEmerald, 1);
    InventoryTestGame::Put(InventoryTestGame::Bag(1), kSapphire, 1);
    InventoryTestGame::Put(InventoryTestGame::Bag(2), kTopaz, 1);

    Activate(RelicType::Watering_Can);
    EXPECT_FLOAT_EQ(can.maxWaterAmount, 100.0f + static_cast<float>(water));
    EXPECT_FLOAT_EQ(player.walkSpeed, 135.0f);
    can.curWaterAmount = 130.0f;

    Activate(RelicType::Movement_Speed);
    EXPECT_FLOAT_EQ(can.maxWaterAmount, 100.0f) << "the can is back to its size";
    EXPECT_FLOAT_EQ(can.curWaterAmount, 100.0f) << "with the water above it poured off";
    EXPECT_FLOAT_EQ(store.GetFloat("WaterCanAmount"), 100.0f) << "and stored so";
    EXPECT_FLOAT_EQ(player.walkSpeed, 135.0f + static_cast<float>(speed));
    EXPECT_FLOAT_EQ(player.dashSpeed, 220.0f + static_cast<float>(speed));

    Activate(RelicType::Crops_Produce);
    EXPECT_FLOAT_EQ(player.walkSpeed, 135.0f) << "walking is back to its speed";
    EXPECT_FLOAT_EQ(player.dashSpeed, 220.0f);
    EXPECT_TRUE(RelicManager::IsRelicActive(RelicType::Crops_Produce));

    // A new character starts without a relic and without its effect.
    Activate(RelicType::Movement_Speed);  // no sapphire left: stays on crops
    Relics().ClearActiveRelic();
    EXPECT_EQ(store.GetInt("RelicData"), ToInt(RelicType::NONE));
    EXPECT_FALSE(RelicManager::IsRelicActive(RelicType::Crops_Produce));
}

TEST(Relics, TheTabShowsItsLockScreenAndSpendsNothingUntilTheRelicStageIsComplete) {
    for (bool unlocked : {false, true}) {
        MemoryStore store;
        auto game = Game(store, unlocked);
        InventoryTestGame::Put(InventoryTestGame::Bag(0), kSapphire, 1);
        game->h->PressKey(Key::K);
        game->h->Step(0.5f);
        ASSERT_TRUE(Relics().relicTabUI->ActiveInHierarchy()) << "the K key opens the tab";
        EXPECT_EQ(Relics().lockScreenGO->ActiveSelf(), !unlocked) << "unlocked " << unlocked;
        Activate(RelicType::Movement_Speed);
        EXPECT_EQ(Units(kSapphire), unlocked ? 0 : 1) << "unlocked " << unlocked;
        EXPECT_EQ(Relics().CurrentActiveRelicType, unlocked ? RelicType::Movement_Speed : RelicType::NONE);
        game->h->PressKey(Key::K);
        game->h->Step(0.5f);
        EXPECT_FALSE(Relics().relicTabUI->ActiveInHierarchy()) << "the K key closes it again";
    }
}

TEST(Relics, TheActiveRelicAndItsEffectSurviveARestart) {
    MemoryStore store;
    int speed = 0;
    {
        auto game = Game(store);
        speed = Relics().ReturnSpecificRelicData(RelicType::Movement_Speed)->bonusAmount;
        InventoryTestGame::Put(InventoryTestGame::Bag(0), kSapphire, 1);
        Activate(RelicType::Movement_Speed);
    }
    auto game = Game(store);
    EXPECT_EQ(Relics().CurrentActiveRelicType, RelicType::Movement_Speed);
    EXPECT_FLOAT_EQ(PlayerMovement::instance->walkSpeed, 135.0f + static_cast<float>(speed));
    EXPECT_EQ(Relics().activeRelicText->text,
              Localize("Relic.ActiveRelic") + ": " + Localize("Relic.Movement_Speed.Name"));
    SceneObject* section = PlayerStatsManager::instance->relicTabUI.Get();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->Child(3)->GetComponent<Text>()->text, Localize("Relic.Movement_Speed.Name"))
        << "the character panel names the relic";
}

// A player's session: with the relic stage complete, open the tab from its button, pick the
// swiftness relic in the list, activate it and walk faster, one sapphire poorer.
TEST(Relics, APlayerActivatesARelicFromTheTab) {
    MemoryStore store;
    auto game = Game(store);
    InventoryTestGame::Put(InventoryTestGame::Bag(0), kSapphire, 3);
    ASSERT_TRUE(game->h->Click("RelicsButton"));
    game->h->Step(0.5f);
    EXPECT_FALSE(game->h->Find("RelicLockScreen"));

    ASSERT_TRUE(game->h->Click("RelicEntry0"));
    EXPECT_EQ(Relics().CurrentSelectedRelicType, RelicType::Movement_Speed);
    EXPECT_EQ(Relics().detailGemName->text, Localize("Items.Sapphire.Name"));
    EXPECT_EQ(Relics().detailBonusDesc->text, Localize("Relic.Movement_Speed.Desc"));
    ASSERT_TRUE(game->h->Click("RelicActivateButton"));

    EXPECT_EQ(Relics().CurrentActiveRelicType, RelicType::Movement_Speed);
    EXPECT_EQ(Units(kSapphire), 2);
    EXPECT_GT(PlayerMovement::instance->walkSpeed, 135.0f);
    EXPECT_EQ(Relics().detailBonusDesc->text, "") << "the pane is back to no selection";
    ASSERT_TRUE(game->h->Click("RelicTabClose"));
    game->h->Step(0.5f);
    EXPECT_FALSE(Relics().relicTabUI->ActiveInHierarchy());
}
