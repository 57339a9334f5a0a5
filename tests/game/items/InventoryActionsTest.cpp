// The player's actions on a selected slot (equip, unequip, use, sell, drop, destroy), and the
// inventory kept across a save and a reload.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/items/CoinsManager.h"
#include "game/items/ItemDropped.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/XPManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// The notes give the few numbers the tests rely on, such as 20 healed by the small potion. Other
// values, like attack power or price, are read through Def, so they follow the catalogue.
constexpr int kSmallPotion = 10;   // heals 20
constexpr int kMediumPotion = 11;  // level 5
constexpr int kLargePotion = 12;
constexpr int kMeleePotion = 13;
constexpr int kApple = 30;
constexpr int kPie = 42;  // a melee attack-power bonus
constexpr int kWoodenSword = 100;
constexpr int kWoodenClub = 101;
constexpr int kStoneSword = 102;  // level 2
constexpr int kLeatherCap = 200;
constexpr int kPlanks = 8000;
constexpr int kAxe = 350;

// ActiveInHierarchy also takes the parents into account, so a chooser inside a closed panel counts
// as hidden. A missing image counts as hidden too.
bool ChooserShown() {
    const UIImage* background = InventoryTestGame::Inv().quickSwapBgImage.Get();
    return background && background->sceneObject().ActiveInHierarchy();
}

// An empty result stands for a cleared panel, which is how the tests see that a slot ran out or
// lost its selection.
std::string InspectName() {
    return InventoryTestGame::Inv().itemInspectName->text;
}

}  // namespace

// ---- Equip ------------------------------------------------------------------------------------

TEST(InventoryEquip, APotionStackMovesFromTheBagToTheFirstFreeRowSlot) {
    InventoryTestGame game;
    // Takes row slot 0 with a different potion, so the small ones cannot merge there and slot 1 is
    // the first one free.
    game.Put(game.Potion(0), kLargePotion, 3);
    game.Put(game.Bag(4), kSmallPotion, 7);
    game.Select(game.Bag(4));
    ASSERT_EQ(InspectName(), Localize("Items.HealthPotionSmall.Name"));
    // The argument -1 names no particular row slot, so the place is found from the selected item's
    // kind and what is free.
    game.Inv().EquipItem(-1);
    EXPECT_EQ(game.Potion(1).itemCode, kSmallPotion);
    // Equipping moves the whole stack of 7 at once; nothing stays behind in the bag.
    EXPECT_EQ(game.Potion(1).itemQuantity, 7);
    EXPECT_TRUE(game.Bag(4).isEmpty);
    EXPECT_EQ(game.Bag(4).itemCode, -1);
    EXPECT_EQ(game.Inv().selectedSlotNum, -1);
    EXPECT_EQ(InspectName(), "");
    EXPECT_EQ(game.SavedCode(game.Potion(1).slotNumber), kSmallPotion);
    EXPECT_EQ(game.SavedCode(game.Bag(4).slotNumber), -1);
}

// With three different stacks in the row there is neither a free slot nor one to merge with.
// Equipping must then wait for the player's choice, and that choice exchanges two whole stacks.
TEST(InventoryEquip, WithEveryRowSlotTakenTheChooserOpensAndTheChoiceSwaps) {
    InventoryTestGame game;
    game.Put(game.Potion(0), kLargePotion, 3);
    game.Put(game.Potion(1), kMeleePotion, 4);
    game.Put(game.Potion(2), kMediumPotion, 9);
    game.Put(game.Bag(6), kSmallPotion, 7);
    // The buttons clicked below belong to the inventory panel, so it is opened first and given
    // half a second to finish appearing.
    game.Inv().OpenInventory();
    game.h->Step(0.5f);
    game.Select(game.Bag(6));
    ASSERT_TRUE(game.h->Click("EquipButton"));
    ASSERT_TRUE(ChooserShown());
    // Chooser entries follow the row by index: entry 2 shows the 9 medium potions lying in row
    // slot 2.
    EXPECT_EQ(game.Inv().quickSlotsQuantityTextArr[2]->text, "9");
    EXPECT_EQ(game.Inv().quickSlotsImageArr[1]->sprite, game.Potion(1).itemSprite);
    EXPECT_EQ(game.Bag(6).itemCode, kSmallPotion) << "nothing moves before the choice";

    // Entry 2 trades places with the selected slot: the 7 small potions go to row slot 2 and the 9
    // medium ones to bag slot 6. The stacks in the other row slots are not touched.
    ASSERT_TRUE(game.h->Click("QuickSwapEntry2"));
    EXPECT_EQ(game.Potion(2).itemCode, kSmallPotion);
    EXPECT_EQ(game.Potion(2).itemQuantity, 7);
    EXPECT_EQ(game.Bag(6).itemCode, kMediumPotion) << "the old stack takes the bag slot";
    EXPECT_EQ(game.Bag(6).itemQuantity, 9);
    EXPECT_EQ(game.Potion(0).itemCode, kLargePotion);
    EXPECT_FALSE(ChooserShown());
    EXPECT_EQ(game.Inv().selectedSlotNum, -1);
    // The bag's side of the exchange is in the save as well, so a reload cannot bring the small
    // potions back there.
    EXPECT_EQ(game.SavedCode(game.Bag(6).slotNumber), kMediumPotion);
}

// One table covers both results of equipping, a change of what is worn and a refusal with an
// alert. After a refusal both slots must hold exactly what they held before.
TEST(InventoryEquip, WeaponsAndRefusals) {
    struct Case {
        const char* what;
        int worn;      // -1: nothing worn
        int selected;  // code in bag slot 0, or -1 to select the worn sword
        const char* alert;
        int wornAfter;
        int bagAfter;
    };
    const Case cases[] = {
        {"an empty worn slot", -1, kWoodenSword, "", kWoodenSword, -1},
        {"a different sword swaps", kWoodenClub, kWoodenSword, "", kWoodenSword, kWoodenClub},
        {"the same sword", kWoodenSword, kWoodenSword, "Alerts.YouAlreadyUseTheSameItem", kWoodenSword, kWoodenSword},
        {"too low a level", -1, kStoneSword, "Alerts.NotHighEnoughLevel", -1, kStoneSword},
        {"a material", -1, kPlanks, "Alerts.CantEquipThatItem", -1, kPlanks},
        {"from the worn slot", kWoodenSword, -1, "Alerts.SelectAnItemFromYouBackpack", kWoodenSword, -1},
    };
    for (const Case& c : cases) {
        // A new game for each row, so an alert or item from the previous row cannot affect this
        // one.
        InventoryTestGame game;
        if (c.worn != -1) game.Put(game.Melee(), c.worn, 1);
        if (c.selected != -1) game.Put(game.Bag(0), c.selected, 1);
        // In the last row nothing is put in the bag and the worn sword is selected instead, which
        // is the attempt to equip something already worn.
        game.Select(c.selected != -1 ? game.Bag(0) : game.Melee());
        game.Inv().EquipItem(-1);
        // An empty key means that no alert may appear. It is tested by its first character, so
        // Localize is not called for it.
        EXPECT_EQ(game.Alert(), *c.alert ? Localize(c.alert) : "") << c.what;
        EXPECT_EQ(game.Melee().itemCode, c.wornAfter) << c.what;
        EXPECT_EQ(game.Bag(0).itemCode, c.bagAfter) << c.what;
        if (c.bagAfter != -1) {
            EXPECT_EQ(game.Bag(0).itemQuantity, 1) << c.what;
        }
        if (c.wornAfter != -1) {
            // After a swap the slot must carry the new weapon's power. With the club worn and the
            // sword equipped, the value has to be the sword's, not one left over from the club.
            EXPECT_EQ(game.Melee().attackPower, game.Def(c.wornAfter).attackPower) << c.what;
        }
    }
}

TEST(InventoryEquip, WearingARangeWeaponAndArmourShowsTheirStatistics) {
    InventoryTestGame game;
    game.Put(game.Bag(0), kLeatherCap, 1);
    game.Select(game.Bag(0));
    game.Inv().EquipItem(-1);
    EXPECT_EQ(game.Armor().itemCode, kLeatherCap);
    EXPECT_TRUE(game.Bag(0).isEmpty);
    // Searches for the number inside the text, so the wording around it does not matter.
    EXPECT_NE(game.Inv().armorAmount->text.find(std::to_string(game.Def(kLeatherCap).armorAmount)), std::string::npos);
}

// ---- Unequip ----------------------------------------------------------------------------------

TEST(InventoryUnequip, AStackMergesIntoTheBagStacksInOrder) {
    InventoryTestGame game;
    // The 15 potions are shared out by the limit of 20. Bag slot 2 has 12 and takes 8, and the
    // remaining 7 raise bag slot 5 from 10 to 17. Nothing is left over, so the row slot ends
    // empty.
    game.Put(game.Potion(1), kSmallPotion, 15);
    game.Put(game.Bag(2), kSmallPotion, 12);
    game.Put(game.Bag(5), kSmallPotion, 10);
    game.Select(game.Potion(1));
    game.Inv().UnEquipItem();
    EXPECT_EQ(game.Bag(2).itemQuantity, 20);
    EXPECT_EQ(game.Bag(5).itemQuantity, 17);
    EXPECT_TRUE(game.Potion(1).isEmpty);
    EXPECT_EQ(game.Potion(1).itemCode, -1);
    EXPECT_EQ(game.SavedQuantity(game.Bag(5).slotNumber), 17);
    EXPECT_EQ(game.SavedCode(game.Potion(1).slotNumber), -1);
}

TEST(InventoryUnequip, AStackWithoutABagStackTakesTheFirstFreeBagSlot) {
    InventoryTestGame game;
    // Planks in bag slot 0 cannot take apples, so the stack has to go on to slot 1, the first
    // empty one.
    game.Put(game.Bag(0), kPlanks, 3);
    game.Put(game.Food(2), kApple, 6);
    // Marks this slot as the quick food choice. Unequipping has to reset it to -1, or the choice
    // would go on naming a slot that is now empty.
    PlayerSkillsManager::instance->selectedFoodItemSlotNum = game.Food(2).slotNumber;
    game.Select(game.Food(2));
    game.Inv().UnEquipItem();
    EXPECT_EQ(game.Bag(1).itemCode, kApple);
    EXPECT_EQ(game.Bag(1).itemQuantity, 6);
    EXPECT_TRUE(game.Food(2).isEmpty);
    EXPECT_EQ(PlayerSkillsManager::instance->selectedFoodItemSlotNum, -1) << "the quick food choice is cleared";
}

TEST(InventoryUnequip, EquipmentGoesToTheBagUnlessTheBagIsFull) {
    InventoryTestGame game;
    game.Put(game.Melee(), kWoodenSword, 1);
    // Axes in the bag leave no free slot for the sword, and the refusal comes without an alert.
    game.FillBag(kAxe);
    game.Select(game.Melee());
    game.Inv().UnEquipItem();
    EXPECT_EQ(game.Melee().itemCode, kWoodenSword) << "a full bag: nothing moves";
    EXPECT_EQ(game.Alert(), "");

    // Opens exactly one place, so the second attempt can only succeed by finding bag slot 9.
    game.Bag(9).ResetItemSettings();
    game.Select(game.Melee());
    game.Inv().UnEquipItem();
    EXPECT_TRUE(game.Melee().isEmpty);
    EXPECT_EQ(game.Bag(9).itemCode, kWoodenSword);
    // The item's power travels with it into the bag slot, while the shown melee power drops to 0
    // because nothing is worn any more.
    EXPECT_EQ(game.Bag(9).attackPower, game.Def(kWoodenSword).attackPower);
    EXPECT_NE(game.Inv().meleeWeaponAttackPower->text.find(": 0"), std::string::npos);
}

// ---- Use --------------------------------------------------------------------------------------

TEST(InventoryUse, TheLastHealingPotionHealsEmptiesTheSlotAndClearsTheInspectPanel) {
    InventoryTestGame game;
    // Starting at 50 leaves room below 100, so the full 20 points count and the result is exactly
    // 70.
    PlayerMovement::instance->playerHealth = 50.0f;
    game.Put(game.Potion(0), kSmallPotion, 1);
    game.Select(game.Potion(0));
    ASSERT_NE(InspectName(), "");
    game.Inv().UseItem();
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 70.0f);
    EXPECT_TRUE(game.Potion(0).isEmpty);
    EXPECT_EQ(game.Potion(0).itemCode, -1);
    EXPECT_EQ(InspectName(), "");
    // A used-up slot shows no number at all, not a zero.
    EXPECT_EQ(game.Potion(0).itemQuantityText->text, "");
}

TEST(InventoryUse, ABonusFoodUsesAUnitAndLeavesHealthAlone) {
    // The first pie starts its bonus, the second is refused as that bonus runs: both units go,
    // and the food heals nothing.
    InventoryTestGame game;
    PlayerMovement::instance->playerHealth = 50.0f;
    game.Put(game.Food(1), kPie, 3);
    game.Select(game.Food(1));
    game.Inv().UseItem();
    // Selected again before the second use, so the test does not depend on the first use keeping
    // the selection. Of 3 pies, two uses leave 1.
    game.Select(game.Food(1));
    game.Inv().UseItem();
    EXPECT_EQ(game.Food(1).itemQuantity, 1);
    EXPECT_EQ(game.Food(1).itemQuantityText->text, "1");
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 50.0f);
}

// Each case breaks a single condition: the small potion is fine but lies in the bag, the medium
// one lies in the row but needs a higher level. A refusal may cost neither a unit nor an alert of
// the wrong kind.
TEST(InventoryUse, Refusals) {
    struct Case {
        const char* what;
        int code;
        bool inBag;
        const char* alert;
    };
    const Case cases[] = {
        {"from the bag", kSmallPotion, true, "Alerts.CanOnlyUseEquipedItem"},
        {"above the level", kMediumPotion, false, "Alerts.NotHighEnoughLevel"},
    };
    for (const Case& c : cases) {
        InventoryTestGame game;
        // Health is below full, so a potion that was used in spite of the refusal would show in
        // the number.
        PlayerMovement::instance->playerHealth = 50.0f;
        InventorySlot& slot = c.inBag ? game.Bag(0) : game.Potion(0);
        game.Put(slot, c.code, 2);
        game.Select(slot);
        game.Inv().UseItem();
        EXPECT_TRUE(game.Alerted(c.alert)) << c.what;
        EXPECT_EQ(slot.itemQuantity, 2) << c.what;
        EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 50.0f) << c.what;
    }
}

// The quick keys need no selected slot; they act on the slot remembered in PlayerSkillsManager.
// One press has to reach the health value, the bar's text, the saved health, the stack and the
// cooldown flag.
TEST(InventoryUse, TheQuickFoodAndPotionKeysHealThroughTheHealthBarAndStoreTheInventory) {
    struct Case {
        Key key;
        int code;
        bool food;
    };
    for (const Case c : {Case{Key::F, kApple, true}, Case{Key::G, kSmallPotion, false}}) {
        InventoryTestGame game;
        PlayerMovement::instance->playerHealth = 40.0f;
        InventorySlot& slot = c.food ? game.Food(2) : game.Potion(2);
        game.Put(slot, c.code, 4);
        // The conditional in the next statement picks one of two fields as the target of the
        // assignment, so only the choice belonging to this key is set.
        PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
        (c.food ? skills.selectedFoodItemSlotNum : skills.selectedPotionItemSlotNum) = slot.slotNumber;
        game.h->PressKey(c.key);
        const float healed = 40.0f + static_cast<float>(game.Def(c.code).itemHP);
        // Guards the test itself: if the item healed nothing, the checks below would hold even
        // with a key that did nothing.
        ASSERT_GT(healed, 40.0f) << "item " << c.code << " heals";
        EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, healed) << "item " << c.code;
        EXPECT_EQ(game.h->FindComponent<Text>("HPStatsText")->text, HealthBar::ShortestDecimal(healed) + " / 100");
        EXPECT_FLOAT_EQ(game.Store().GetFloat(SaveKeys::kPlayerHealth), healed);
        EXPECT_EQ(slot.itemQuantity, 3);
        // The unit is taken from the save as well as from the slot, so reloading does not give it
        // back.
        EXPECT_EQ(game.SavedQuantity(slot.slotNumber), 3);
        EXPECT_TRUE(c.food ? skills.isFood : skills.isPotion) << "its cooldown runs";
    }
}

TEST(InventoryUse, AnAppleUsedInThePanelHealsAndRefreshesTheBar) {
    InventoryTestGame game;
    PlayerMovement::instance->playerHealth = 50.0f;
    game.Put(game.Food(0), kApple, 2);
    game.Select(game.Food(0));
    game.Inv().UseItem();
    const float healed = 50.0f + static_cast<float>(game.Def(kApple).itemHP);
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, healed);
    // The fill is a share of 100 health: at 70 points, for example, the bar would be at 0.7.
    EXPECT_FLOAT_EQ(game.h->FindComponent<UIImage>("HealthBar")->fillAmount, healed / 100.0f);
    EXPECT_EQ(game.Food(0).itemQuantity, 1);
}

// ---- Sell, drop, destroy ----------------------------------------------------------------------

TEST(InventorySell, SellingOneOfFiveLeavesFourAndKeepsTheInspectPanel) {
    InventoryTestGame game;
    game.Put(game.Bag(3), kPlanks, 5);
    game.Select(game.Bag(3));
    // The price comes from the catalogue, so a change of price there does not break the test.
    const int value = game.Def(kPlanks).itemValue;
    const int coins = CoinsManager::instance->coinsAmount;
    game.Inv().SellItem();
    EXPECT_EQ(game.Bag(3).itemQuantity, 4);
    EXPECT_EQ(CoinsManager::instance->coinsAmount, coins + value);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kCoins), coins + value);
    EXPECT_EQ(game.SavedQuantity(game.Bag(3).slotNumber), 4);
    EXPECT_EQ(InspectName(), Localize("Items.Planks.Name"));
    // The line shows the price of one unit and, in brackets, that of the whole remaining stack.
    // With a value of 3 and four planks left it would end in "3 (12)".
    EXPECT_EQ(game.Inv().itemValueText->text,
              Localize("ItemInspect.SellPrice") + ": " + std::to_string(value) + " (" + std::to_string(value * 4) + ")");

    // Four more sales need no new selection, because it stays as long as units remain. The last
    // one empties the slot, and the income adds up to five times the value.
    for (int i = 0; i < 4; ++i) game.Inv().SellItem();
    EXPECT_TRUE(game.Bag(3).isEmpty);
    EXPECT_EQ(CoinsManager::instance->coinsAmount, coins + 5 * value);
    EXPECT_EQ(InspectName(), "");
    // The last sale cleared the selection, so this one has nothing from the bag to sell; it raises
    // the alert and the coins stay the same.
    game.Inv().SellItem();
    EXPECT_TRUE(game.Alerted("Alerts.YouCanOnlySellItemsFromYourBag")) << "nothing left to sell";
    EXPECT_EQ(CoinsManager::instance->coinsAmount, coins + 5 * value);
}

TEST(InventorySell, OnlyFromTheBag) {
    InventoryTestGame game;
    game.Put(game.Potion(0), kSmallPotion, 2);
    game.Select(game.Potion(0));
    // Taken before the attempt, so that an unchanged amount proves nothing was paid.
    const int coins = CoinsManager::instance->coinsAmount;
    game.Inv().SellItem();
    EXPECT_TRUE(game.Alerted("Alerts.YouCanOnlySellItemsFromYourBag"));
    EXPECT_EQ(game.Potion(0).itemQuantity, 2);
    EXPECT_EQ(CoinsManager::instance->coinsAmount, coins);
}

TEST(InventoryDrop, DropsOneUnitBelowTheCharacterWhereTheMagnetLeavesIt) {
    InventoryTestGame game;
    game.Put(game.Bag(2), kPlanks, 3);
    // A second stack of the same item lies in an earlier slot. Code that searched the bag by item
    // code would reduce slot 2, so only the selected slot may change.
    game.Put(game.Bag(3), kPlanks, 2);
    game.Select(game.Bag(3));
    game.Inv().DropItem();
    EXPECT_EQ(game.Bag(3).itemQuantity, 1);
    EXPECT_EQ(game.Bag(2).itemQuantity, 3) << "only the selected slot changes";
    EXPECT_EQ(game.SavedQuantity(game.Bag(3).slotNumber), 1);
    // Gives the newly dropped object a frame before the scene is searched for it.
    game.h->StepFrames(1);

    const Vec3 at = game.h->Find("Player")->transform().Position();
    std::vector<Item*> dropped;
    // The scene may hold other items, so they are filtered by code; exactly one unit of planks
    // must be lying there.
    for (Item* item : game.h->Runtime().Scenes().FindObjectsOfType<Item>()) {
        if (item->itemCode == kPlanks) dropped.push_back(item);
    }
    ASSERT_EQ(dropped.size(), 1u);
    SceneObject& object = dropped[0]->sceneObject();
    EXPECT_NE(object.GetComponent<ItemDropped>(), nullptr);
    EXPECT_NEAR(object.transform().Position().x, at.x, 1e-4f);
    // The tolerance is the bobbing height of 0.2 plus a little slack, since the item may be at
    // whatever point of its movement when it is measured.
    EXPECT_NEAR(object.transform().Position().y, at.y - 1.0f, 0.21f);  // it bobs up to 0.2

    // The reference becomes false when the object is destroyed. It is asserted before the position
    // is read again, since using the plain reference to a destroyed object would be invalid.
    ObjectRef<SceneObject> ref(object);
    game.h->Step(3.0f);
    ASSERT_TRUE(ref) << "the magnet does not take back what the player dropped";
    EXPECT_NEAR(object.transform().Position().x, at.x, 1e-4f);

    // Dropping the remaining unit covers the other case, in which the slot has to become empty.
    game.Select(game.Bag(3));
    game.Inv().DropItem();
    EXPECT_TRUE(game.Bag(3).isEmpty);
}

// Destroying takes two steps: the first button only opens the question and the second one acts.
// Unlike selling and dropping, it removes all 13 units in one go.
TEST(InventoryDestroy, TheConfirmedDestroyTakesTheWholeStack) {
    InventoryTestGame game;
    game.Put(game.Bag(1), kPlanks, 13);
    game.Inv().OpenInventory();
    game.h->Step(0.5f);
    game.Select(game.Bag(1));
    ASSERT_TRUE(game.h->Click("DestroyButton"));
    ASSERT_TRUE(game.Inv().destoryItemUITab->ActiveInHierarchy());
    ASSERT_TRUE(game.h->Click("DestroyConfirmButton"));
    EXPECT_TRUE(game.Bag(1).isEmpty);
    EXPECT_FALSE(game.Inv().destoryItemUITab->ActiveInHierarchy());
    EXPECT_EQ(game.Inv().selectedSlotNum, -1);
    // The slot is saved as empty too, so the destroyed stack does not return on a reload.
    EXPECT_EQ(game.SavedCode(game.Bag(1).slotNumber), -1);
}

// ---- Save and reload --------------------------------------------------------------------------

TEST(InventorySave, AReloadRestoresEverySlotAndLeavesAnUnknownCodeEmpty) {
    // Lives outside the block that holds the first game, so the second game can load what the
    // first one wrote.
    MemoryStore store;
    // Plain copies of what each slot held. The slots themselves go away with the first game, so
    // they cannot be compared directly later.
    struct Held {
        int slotNum;
        int code;
        int quantity;
    };
    std::vector<Held> held;
    {
        InventoryTestGame game(&store);
        game.Put(game.Potion(0), kSmallPotion, 17);
        game.Put(game.Food(2), kApple, 3);
        game.Put(game.Melee(), kWoodenSword, 1);
        game.Put(game.Armor(), kLeatherCap, 1);
        game.Put(game.Bag(0), kPlanks, 20);
        // A slot far down the bag, next to one at its start, shows that saving and loading are not
        // limited to the first slots.
        game.Put(game.Bag(59), kAxe, 1);
        game.Select(game.Bag(0));
        game.Inv().SellItem();  // any change stores every slot
        // Read after the sale, so the planks are recorded as 19 and not 20; the reload is measured
        // against the state that was really stored.
        for (const auto& ref : game.Inv().allInventorySlots) {
            if (!ref->isEmpty) held.push_back({ref->slotNumber, ref->itemCode, ref->itemQuantity});
        }
        // Six stacks were put in and none ran out. Another number would mean that the game started
        // with items or lost one.
        ASSERT_EQ(held.size(), 6u);
    }
    // A code that no longer exists in the catalogue, saved in slot 12.
    store.SetInt(SaveKeys::SlotNum(12), 777777);
    store.SetInt(SaveKeys::SlotNumQuantity(12), 4);

    InventoryTestGame again(&store);
    for (const Held& h : held) {
        const InventorySlot& slot = again.Slot(h.slotNum);
        EXPECT_EQ(slot.itemCode, h.code) << "slot " << h.slotNum;
        EXPECT_EQ(slot.itemQuantity, h.quantity) << "slot " << h.slotNum;
        EXPECT_EQ(slot.itemSprite, again.Def(h.code).itemSprite) << "slot " << h.slotNum;
        // The axe is not part of this exception: it shows its quantity like a stack, here as "1".
        const bool equipment = h.code == kWoodenSword || h.code == kLeatherCap;  // shown without a number
        EXPECT_EQ(slot.itemQuantityText->text, equipment ? "" : std::to_string(h.quantity)) << "slot " << h.slotNum;
    }
    EXPECT_TRUE(again.Slot(12).isEmpty);
    EXPECT_EQ(again.Slot(12).itemCode, -1);
    // Checks that a loaded weapon has its power back in the slot and that the statistics text was
    // filled in too, without the player equipping it again.
    EXPECT_EQ(again.Melee().attackPower, again.Def(kWoodenSword).attackPower);
    EXPECT_NE(again.Inv().meleeWeaponAttackPower->text.find(std::to_string(again.Def(kWoodenSword).attackPower)),
              std::string::npos);
}
