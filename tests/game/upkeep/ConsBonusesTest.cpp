// Consumable bonuses in the running game: at most three at once and one of each kind, each
// counting down in its on-screen slot, and their effects on cooldowns and sell prices.

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/CoinsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/XPManager.h"
#include "game/upkeep/ConsBonusSlotUI.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Starts consumable bonuses in a running game, either by eating food or by calling the manager
// directly, and reads back its count, the slots on screen, the alerts, and the cooldowns and
// prices that the bonuses change. Direct calls let a test choose the kind, the seconds and the
// value, while eating also shows what becomes of the food. The two ways of eating differ: use
// through the inventory panel spends the unit even when the bonus is refused, but the quick food
// key keeps it. Bonuses run out as the harness steps game time.
constexpr int kApple = 30;
constexpr int kPie = 42;          // melee attack power 3 for 180 s
constexpr int kCake = 43;         // sell price 2 for 240 s, level 2
constexpr int kCookie = 44;       // range attack speed 3 for 120 s
constexpr int kRedMushroom = 47;  // range attack power 2 for 90 s
constexpr int kPlanks = 8000;

// Looks the instance up on each call, so it follows the game now running, also in tests that build
// several in turn; a game must exist when it is called.
ConsBonusesManager& Bonuses() {
    return *ConsBonusesManager::instance;
}
// The bounds-checked at() throws on a slot number outside the array, so a wrong index fails the
// test instead of reading past the end.
ConsBonusSlotUI& BonusSlot(int i) {
    return *Bonuses().consBonusSlotUIArr.at(static_cast<size_t>(i)).Get();
}

/// Uses one unit of the food in food slot `row` through the inventory panel.
void Eat(InventoryTestGame& game, int row) {
    // Clearing first means that an alert seen afterwards was raised by this use. The slot must be
    // selected before UseItem, which takes no slot and works on the selection.
    game.ClearAlert();
    game.Select(game.Food(row));
    game.Inv().UseItem();
}

/// A floating text over the character shows exactly `wanted`.
bool ShowsFloatingText(const std::string& wanted) {
    // Null and inactive entries are passed over, so a text left in a hidden entry does not count
    // as shown.
    for (const auto& entry : AnimationsManager::instance->floatingTextGOArr) {
        const SceneObject* text = entry && entry->ActiveInHierarchy() ? entry->FindChild("Text") : nullptr;
        if (text && text->GetComponent<Text>()->text == wanted) return true;
    }
    return false;
}

}  // namespace

TEST(ConsBonuses, ThreeRunAtOnceAndAFourthOrASecondOfOneKindIsRefusedButStillUsedUp) {
    InventoryTestGame game;
    // Cake is a level 2 food, so the level is raised well above that; its refusal below then comes
    // from the limit of three and not from the level.
    XPManager::instance->level = 10;
    const int foods[] = {kPie, kCookie, kRedMushroom, kCake};
    // Two units in each slot make it possible to tell one use from two by what is left.
    for (int row = 0; row < 4; ++row) game.Put(game.Food(row), foods[row], 2);

    for (int row = 0; row < 3; ++row) Eat(game, row);
    EXPECT_EQ(Bonuses().totalActiveConsumablesBuff, 3);
    EXPECT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::MeleeAttackPower));
    EXPECT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::RangeAttackSpeed));
    EXPECT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::RangeAttackPower));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(BonusSlot(i).isConsBuffActive) << "slot " << i;
        EXPECT_TRUE(BonusSlot(i).bgImage->ActiveInHierarchy()) << "slot " << i;
    }
    // The pie was eaten first, so its bonus belongs in slot 0. The next check rules out
    // transSprite, the picture an idle slot carries.
    EXPECT_EQ(BonusSlot(0).consBuffIcon->sprite,
              Bonuses().ReturnConsBonus(ConsumableBonusType::MeleeAttackPower)->sprite);
    EXPECT_NE(BonusSlot(0).consBuffIcon->sprite, Bonuses().transSprite);

    struct Case {
        const char* what;
        int row;
        const char* alert;
    };
    const Case refusals[] = {
        {"a fourth bonus", 3, "Alerts.MaxConsumablesBuffs"},
        {"a second melee power bonus", 0, "Alerts.MeleeBuffAlreadyActive"},
    };
    for (const Case& c : refusals) {
        Eat(game, c.row);
        EXPECT_TRUE(game.Alerted(c.alert)) << c.what << ": " << game.Alert();
        // The pie in row 0 lost one unit in the first round and loses the other here, 2 - 1 - 1 =
        // 0, which leaves the slot empty. The cake in row 3 is used for the first time, 2 - 1 = 1.
        // An empty slot is counted as 0 without reading its itemQuantity.
        EXPECT_EQ(game.Food(c.row).HoldsItem() ? game.Food(c.row).itemQuantity : 0, c.row == 3 ? 1 : 0)
            << c.what << ": the unit is used up all the same";
        EXPECT_EQ(Bonuses().totalActiveConsumablesBuff, 3) << c.what;
    }
    EXPECT_FALSE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::SellPriceBonus));
}

TEST(ConsBonuses, AMeleeSpeedBonusShortensTheCooldownUntilItsTimeRunsOut) {
    InventoryTestGame game;
    PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
    // Measured before any bonus runs, so the test holds whatever the base cooldown is.
    const float plain = skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Melee);

    // Thirty seconds with a value of 5: the cooldown shrinks by 5 / 10 = 0.5 s, while the floating
    // text shows the 5 as given.
    Bonuses().EnableConsBuff(ConsumableBonusType::MeleeAttackSpeed, 30, 5);
    EXPECT_FLOAT_EQ(Bonuses().ReturnBonusValue(ConsumableBonusType::MeleeAttackSpeed), 0.5f)
        << "the value is tenths of a second";
    EXPECT_FLOAT_EQ(skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Melee), plain - 0.5f);
    EXPECT_TRUE(ShowsFloatingText("5 " + Localize("Alerts.MeleeAttackSpeedBonus")))
        << "with the item's own value";

    // With 15.5 of 30 s gone, 14.5 are left: the fill is 14.5 / 30, about 0.483, and the timer
    // rounds 14.5 up to 15.
    game.h->Step(15.5f);
    EXPECT_NEAR(BonusSlot(0).cdImage->fillAmount, 14.5f / 30.0f, 0.01f) << "the fill shows the time left";
    EXPECT_EQ(BonusSlot(0).timerText->text, "15") << "whole seconds left, rounded up";
    // Brings the total to 15.5 + 14.4 = 29.9 s, just inside the 30. The next 0.2 s makes it 30.1,
    // so the two checks close in on the end from both sides.
    game.h->Step(14.4f);
    EXPECT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::MeleeAttackSpeed));

    game.h->Step(0.2f);
    EXPECT_FALSE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::MeleeAttackSpeed));
    EXPECT_FLOAT_EQ(Bonuses().ReturnBonusValue(ConsumableBonusType::MeleeAttackSpeed), 0.0f);
    EXPECT_FLOAT_EQ(skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Melee), plain);
    // The end has to undo all that the start set: the count, the slot's flag, its background, the
    // timer text and the icon.
    EXPECT_EQ(Bonuses().totalActiveConsumablesBuff, 0);
    EXPECT_FALSE(BonusSlot(0).isConsBuffActive);
    EXPECT_FALSE(BonusSlot(0).bgImage->ActiveInHierarchy());
    EXPECT_EQ(BonusSlot(0).timerText->text, "");
    EXPECT_EQ(BonusSlot(0).consBuffIcon->sprite, Bonuses().transSprite);
}

TEST(ConsBonuses, WhenOneOfThreeEndsANewOneTakesItsSlot) {
    InventoryTestGame game;
    Bonuses().EnableConsBuff(ConsumableBonusType::MeleeAttackPower, 60, 3);
    // Only this bonus is short, 10 s against 60, so after 10.5 s slot 1 is free while slots 0 and
    // 2 still run.
    Bonuses().EnableConsBuff(ConsumableBonusType::RangeAttackPower, 10, 3);
    Bonuses().EnableConsBuff(ConsumableBonusType::BuyPriceBonus, 60, 3);
    game.ClearAlert();
    Bonuses().EnableConsBuff(ConsumableBonusType::SellPriceBonus, 60, 3);
    EXPECT_TRUE(game.Alerted("Alerts.MaxConsumablesBuffs"));

    game.h->Step(10.5f);
    // The same call that was refused above now succeeds, because the count has dropped from three
    // to two and this brings it back to three.
    Bonuses().EnableConsBuff(ConsumableBonusType::SellPriceBonus, 60, 3);
    EXPECT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::SellPriceBonus));
    EXPECT_EQ(BonusSlot(1).consBuffIcon->sprite,
              Bonuses().ReturnConsBonus(ConsumableBonusType::SellPriceBonus)->sprite)
        << "the freed middle slot is the first free one";
    EXPECT_EQ(Bonuses().totalActiveConsumablesBuff, 3);
}

TEST(ConsBonuses, TheSellPriceBonusAddsItsValueToEverySaleWhileItRuns) {
    InventoryTestGame game;
    game.Put(game.Bag(0), kPlanks, 3);
    const int value = game.Def(kPlanks).itemValue;
    CoinsManager& coins = *CoinsManager::instance;
    // Returns what one sale brought in. The slot is selected again each time because SellItem
    // works on the selection, and the three planks are enough for the three calls.
    auto sellOne = [&] {
        const int before = coins.coinsAmount;
        game.Select(game.Bag(0));
        game.Inv().SellItem();
        return coins.coinsAmount - before;
    };
    EXPECT_EQ(sellOne(), value);
    Bonuses().EnableConsBuff(ConsumableBonusType::SellPriceBonus, 20, 3);
    // The 3 is added as whole coins, unlike the melee speed value, which counts in tenths.
    EXPECT_EQ(sellOne(), value + 3);
    game.h->Step(21.0f);
    EXPECT_EQ(sellOne(), value) << "the bonus has ended";
}

TEST(ConsBonuses, TheQuickFoodKeyRefusesABonusThatCannotStartAndKeepsTheFood) {
    struct Case {
        const char* what;
        // Started in this order before the key is pressed. None fills up a row that needs fewer
        // than three, and the loop passes it to EnableConsBuff like the others.
        ConsumableBonusType running[3];
        int food;
        const char* alert;
    };
    using T = ConsumableBonusType;
    const Case cases[] = {
        {"three running",
         {T::RangeAttackPower, T::RangeAttackSpeed, T::BuyPriceBonus},
         kPie,
         "Alerts.MaxConsumablesBuffs"},
        {"the same kind running",
         {T::MeleeAttackPower, T::None, T::None},
         kPie,
         "Alerts.SameConsumableBonusActive"},
    };
    for (const Case& c : cases) {
        InventoryTestGame game;
        for (T type : c.running) Bonuses().EnableConsBuff(type, 60, 2);
        game.Put(game.Food(0), c.food, 2);
        PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
        // The quick key eats from the slot named here and not from the inventory's selection that
        // Eat uses, so it must be set before the key is pressed.
        skills.selectedFoodItemSlotNum = game.Food(0).slotNumber;
        // Cleared after the setup, so the alert checked below can only come from the key press.
        game.ClearAlert();
        game.h->PressKey(Key::F);
        EXPECT_TRUE(game.Alerted(c.alert)) << c.what << ": " << game.Alert();
        EXPECT_EQ(game.Food(0).itemQuantity, 2) << c.what;
        EXPECT_FALSE(skills.isFood) << c.what << ": no cooldown starts";
    }
}

TEST(ConsBonuses, HealingFoodIsNotHeldBackByTheRunningBonuses) {
    InventoryTestGame game;
    // These three reach the limit at which the pie is refused in the test above; the apple must
    // still be eaten.
    Bonuses().EnableConsBuff(ConsumableBonusType::RangeAttackPower, 60, 2);
    Bonuses().EnableConsBuff(ConsumableBonusType::RangeAttackSpeed, 60, 2);
    Bonuses().EnableConsBuff(ConsumableBonusType::BuyPriceBonus, 60, 2);
    // Sets a known health to start from, so healing shows as any rise above 40.
    PlayerMovement::instance->playerHealth = 40.0f;
    game.Put(game.Food(0), kApple, 2);
    PlayerSkillsManager::instance->selectedFoodItemSlotNum = game.Food(0).slotNumber;
    game.h->PressKey(Key::F);
    EXPECT_GT(PlayerMovement::instance->playerHealth, 40.0f);
    EXPECT_EQ(game.Food(0).itemQuantity, 1);
}
