// Where a new item goes: stacking and its limit, the potion and food rows before the bag, the
// worn slots for equipment the character can wear, coins, a full inventory, and the starting kit
// of a new character.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/items/CoinsManager.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

constexpr int kSmallPotion = 10;
// This serves to fill the potion row with something that small potions cannot stack on.
constexpr int kLargePotion = 12;  // level 12
constexpr int kApple = 30;
constexpr int kWoodenSword = 100;
constexpr int kStoneSword = 102;  // level 2
constexpr int kWoodenBow = 150;
constexpr int kLeatherCap = 200;
constexpr int kCoinPileSmall = 2;
constexpr int kPlanks = 8000;
constexpr int kAxe = 350;  // stacks one to a slot
constexpr int kBait = 8027;

}  // namespace

TEST(ItemPlacing, StacksUpToTheItemsLimitThenStartsTheNextSlot) {
    InventoryTestGame game;
    // Add places one unit at a time and returns how many were accepted. The first 20 fill slot 0
    // and the 21st opens slot 1.
    EXPECT_EQ(game.Add(kPlanks, 21), 21);
    EXPECT_EQ(game.Bag(0).itemCode, kPlanks);
    EXPECT_EQ(game.Bag(0).itemQuantity, 20);
    EXPECT_EQ(game.Bag(1).itemCode, kPlanks);
    EXPECT_EQ(game.Bag(1).itemQuantity, 1);
    // The code -1 marks an empty slot, so nothing spilled past the second stack.
    EXPECT_EQ(game.Bag(2).itemCode, -1);

    // A tool's limit is one: each lands in a slot of its own.
    EXPECT_EQ(game.Add(kAxe, 2), 2);
    // The planks hold bag slots 0 and 1, so the two axes take 2 and 3.
    EXPECT_EQ(game.Bag(2).itemQuantity, 1);
    EXPECT_EQ(game.Bag(3).itemCode, kAxe);
    EXPECT_EQ(game.Bag(3).itemQuantity, 1);

    // Potions fill their row first, slot by slot, and only then the bag.
    EXPECT_EQ(game.Add(kSmallPotion, 61), 61);
    // The 61 potions are three full stacks of 20 in the row and one left over, which goes to bag
    // slot 4, the first one free after the planks and axes.
    EXPECT_EQ(game.Potion(0).itemQuantity, 20);
    EXPECT_EQ(game.Potion(1).itemQuantity, 20);
    EXPECT_EQ(game.Potion(2).itemQuantity, 20);
    EXPECT_EQ(game.Bag(4).itemCode, kSmallPotion);
    EXPECT_EQ(game.Bag(4).itemQuantity, 1);

    // Every placing stores the inventory.
    EXPECT_EQ(game.SavedCode(game.Bag(4).slotNumber), kSmallPotion);
    EXPECT_EQ(game.SavedQuantity(game.Potion(2).slotNumber), 20);
    EXPECT_EQ(game.SavedQuantity(game.Bag(1).slotNumber), 1);
}

TEST(ItemPlacing, EachKindLandsInItsOwnSlot) {
    struct Case {
        int code;
        // A function is kept here instead of a slot reference because the table is built before
        // the game exists. The slots are reached through InventoryManager's instance, so they can
        // be looked up only once the game is running.
        InventorySlot& (*slot)();
    };
    const Case cases[] = {
        {kSmallPotion, [] () -> InventorySlot& { return InventoryTestGame::Potion(0); }},
        {kApple, [] () -> InventorySlot& { return InventoryTestGame::Food(0); }},
        {kWoodenSword, &InventoryTestGame::Melee},
        {kWoodenBow, &InventoryTestGame::Range},
        {kLeatherCap, &InventoryTestGame::Armor},
        {kPlanks, [] () -> InventorySlot& { return InventoryTestGame::Bag(0); }},
    };
    // One game serves all the cases, so each item must find its place with the earlier ones still
    // in theirs.
    InventoryTestGame game;
    for (const Case& c : cases) {
        ASSERT_EQ(game.Add(c.code), 1) << c.code;
        InventorySlot& slot = c.slot();
        EXPECT_EQ(slot.itemCode, c.code);
        EXPECT_EQ(slot.itemQuantity, 1) << c.code;
        EXPECT_FALSE(slot.isEmpty) << c.code;
        EXPECT_EQ(slot.itemNameKey, game.Def(c.code).localNameKey) << c.code;
        EXPECT_EQ(slot.itemType, game.Def(c.code).itemType) << c.code;
        EXPECT_EQ(game.SavedCode(slot.slotNumber), c.code);
    }
    // The worn sword's statistics are the slot's and show in the panel.
    EXPECT_EQ(game.Melee().attackPower, game.Def(kWoodenSword).attackPower);
    EXPECT_EQ(game.Armor().armorAmount, game.Def(kLeatherCap).armorAmount);
    EXPECT_NE(game.Inv().meleeWeaponAttackPower->text.find(std::to_string(game.Def(kWoodenSword).attackPower)),
              std::string::npos);
    // Only the planks belong in the bag. Any other filled slot would mean that an item placed in a
    // row or worn slot had left a copy here.
    for (const auto& ref : game.Inv().bagSlots) {
        if (ref.Get() != &game.Bag(0)) {
            EXPECT_TRUE(ref->isEmpty);
        }
    }
}

TEST(ItemPlacing, CoinsGoToTheCounterEvenWithAFullBag) {
    InventoryTestGame game;
    game.FillBag(kPlanks);
    const int before = CoinsManager::instance->coinsAmount;
    EXPECT_EQ(game.Add(kCoinPileSmall), 1);
    // The counter grows by the pile's coinsToGive, not by the number of piles picked up.
    EXPECT_EQ(CoinsManager::instance->coinsAmount, before + game.Def(kCoinPileSmall).coinsToGive);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kCoins), CoinsManager::instance->coinsAmount);
    // A null result means that no slot holds the pile, so it was counted without also being stored
    // as an item.
    EXPECT_EQ(game.Inv().ReturnInventorySlotByItemCode(kCoinPileSmall), nullptr);
}

TEST(ItemPlacing, ARowStackIsFilledFromItsLastMatchingSlot) {
    InventoryTestGame game;
    // Both stacks have room, so the result depends only on which one is tried first. The new
    // potion makes them 5 and 6, not 6 and 5.
    game.Put(game.Potion(0), kSmallPotion, 5);
    game.Put(game.Potion(1), kSmallPotion, 5);
    game.Add(kSmallPotion);
    EXPECT_EQ(game.Potion(0).itemQuantity, 5);
    EXPECT_EQ(game.Potion(1).itemQuantity, 6);
}

TEST(ItemPlacing, AFullRowStackOverflowsOntoABagStackBeforeAnEmptyRowSlot) {
    InventoryTestGame game;
    game.Put(game.Potion(0), kSmallPotion, 20);
    game.Put(game.Potion(1), kSmallPotion, 20);
    // Two bag stacks have room while the third row slot is empty. This separates two rules: a
    // stack with room comes before an empty slot, and among the bag stacks the last one is filled.
    game.Put(game.Bag(3), kSmallPotion, 4);
    game.Put(game.Bag(7), kSmallPotion, 4);
    game.Add(kSmallPotion);
    EXPECT_TRUE(game.Potion(2).isEmpty);
    EXPECT_EQ(game.Bag(3).itemQuantity, 4);
    EXPECT_EQ(game.Bag(7).itemQuantity, 5) << "the last bag stack with room";
}

TEST(ItemPlacing, EquipmentTheCharacterCannotWearYetGoesToTheBag) {
    InventoryTestGame game;
    // The first half needs a character below the sword's level 2, so the test stops here if a game
    // starts at another level.
    ASSERT_EQ(XPManager::instance->level, 1);
    game.Add(kStoneSword);
    EXPECT_TRUE(game.Melee().isEmpty);
    EXPECT_EQ(game.Bag(0).itemCode, kStoneSword);

    // The level is set directly, without earning experience, and the next placing must already
    // respect it.
    XPManager::instance->level = 2;
    game.Add(kStoneSword);
    EXPECT_EQ(game.Melee().itemCode, kStoneSword) << "now it is worn at once";

    // With a sword worn, the next goes to the first free bag slot, and never stacks.
    game.Add(kWoodenSword);
    game.Add(kWoodenSword);
    // Slot 0 still holds the stone sword refused earlier, so the two wooden ones land in slots 1
    // and 2.
    EXPECT_EQ(game.Bag(1).itemCode, kWoodenSword);
    EXPECT_EQ(game.Bag(2).itemCode, kWoodenSword);
    EXPECT_EQ(game.Bag(1).itemQuantity, 1);
}

TEST(ItemPlacing, AFullInventoryRefusesAndChangesNothing) {
    struct Case {
        int code;
        bool wearSomething;
    };
    // A sword while one is worn; a potion with full rows; a material.
    const Case cases[] = {{kWoodenSword, true}, {kSmallPotion, false}, {kPlanks, false}};
    // Each case builds its own game, so what an earlier case placed or filled cannot affect it.
    for (const Case& c : cases) {
        InventoryTestGame game;
        // The sword is added while the weapon slot is empty, so it is worn. The second one, added
        // below, then has only the full bag left to go to.
        if (c.wearSomething) game.Add(kWoodenSword);
        // The row is full of a different potion, so a small one finds neither a stack to join nor
        // an empty slot.
        for (int i = 0; i < 3; ++i) game.Put(game.Potion(i), kLargePotion, 20);
        // The bag is filled with axes because no tested item can stack on them. With planks in the
        // bag, the planks case would find stacks with room.
        game.FillBag(kAxe);
        const int coins = CoinsManager::instance->coinsAmount;
        EXPECT_EQ(game.Add(c.code), 0) << c.code;
        EXPECT_TRUE(game.Alerted("Alerts.InventoryIsFull")) << c.code;
        // The count covers worn slots as well, so in the sword case the expected 1 is the sword
        // worn before the refusal.
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(c.code), c.wearSomething ? 1 : 0);
        EXPECT_EQ(CoinsManager::instance->coinsAmount, coins);
    }
}

TEST(ItemPlacing, AWorldItemThatDoesNotFitStaysAndBobsOnFromWhereItIs) {
    InventoryTestGame game;
    game.FillBag(kAxe);
    game.Add(kWoodenSword);  // worn: the next sword needs a bag slot
    // Out of the magnet's reach, so that only the touch acts on it.
    const Vec3 p = PlayerMovement::instance->transform().Position();
    SceneObject* object =
        game.Inv().itemsPrefabsSO.SpawnWorldItem(kWoodenSword, nullptr, {p.x + 7.0f, p.y + 7.0f, 0.0f});
    ASSERT_NE(object, nullptr);
    // The reference turns false once the object is destroyed, which the plain pointer cannot show.
    // The loop below checks it before using the pointer.
    ObjectRef<SceneObject> ref(*object);
    Item& item = *object->GetComponent<Item>();
    game.h->Step(0.7f);  // part of the way up
    const float reached = object->transform().Position().y;
    // The item must already be clearly above its starting height. Otherwise a bob restarted from
    // the old place would look the same as one started from here.
    ASSERT_GT(reached, p.y + 7.0f + 0.01f);
    // The flag is set by hand to show that a refused pickup clears it.
    item.IsMovingToMagnet = true;
    // The id of the running bob is kept so that the check below can tell a new tween from the old
    // one still going.
    const int oldTween = item.idleTweenId;

    // The character's touch.
    EXPECT_FALSE(item.AddNewOrExistingItem(item.itemType, item.itemName, false, 0, false, false));
    EXPECT_TRUE(game.Alerted("Alerts.InventoryIsFull"));
    EXPECT_FALSE(item.IsMovingToMagnet);
    EXPECT_NE(item.idleTweenId, oldTween);
    float highest = reached;
    // The height is sampled after every one of the 360 frames, so the top of the bob is not missed
    // between checks.
    for (int i = 0; i < 60 * 6; ++i) {
        game.h->StepFrames(1);
        ASSERT_TRUE(ref) << "the item stays in the world";
        highest = std::max(highest, object->transform().Position().y);
    }
    // If the item had risen 0.1 before the touch, the new top is 0.3 above the starting height. A
    // bob that kept its old base would stop at 0.2.
    EXPECT_NEAR(highest, reached + 0.2f, 0.01f) << "the new bob starts from the height reached";
}

TEST(ItemPlacing, TouchingAWorldItemTakesItAndRemovesItFromTheWorld) {
    InventoryTestGame game;
    const Vec3 p = PlayerMovement::instance->transform().Position();
    ObjectRef<SceneObject> potion(
        *game.Inv().itemsPrefabsSO.SpawnWorldItem(kSmallPotion, nullptr, {p.x, p.y + 0.2f, 0.0f}));
    // Nothing is called on the item here: the pickup must come from the running game within these
    // frames, as the item lies next to the character.
    game.h->StepFrames(3);
    EXPECT_FALSE(potion);
    EXPECT_EQ(game.Potion(0).itemCode, kSmallPotion);
    EXPECT_EQ(game.SavedCode(game.Potion(0).slotNumber), kSmallPotion);
}

TEST(ItemPlacing, ANewCharacterReceivesTheStartingKit) {
    // The plain harness is used because InventoryTestGame writes a saved name first, which makes
    // the game a continuing one.
    GameHarness h;
    h.Step(12.2f);  // the intro, then the new-character panel
    PlayerStatsManager& stats = *PlayerStatsManager::instance;
    // The name is entered first and then confirmed, and the frames after that let the kit arrive
    // before it is counted.
    stats.GetPlayerNameInput("Tavi");
    stats.CompletePlayerNameEditing();
    h.StepFrames(2);
    InventoryManager& inventory = *InventoryManager::instance;
    for (int code : {350, 351, 352, 353, 354, 355}) {
        EXPECT_EQ(inventory.ReturnItemQuantityByItemCode(code), 1) << "tool " << code;
    }
    EXPECT_EQ(inventory.ReturnItemQuantityByItemCode(kBait), 5);
    EXPECT_TRUE(inventory.IsItemQuantityExistInBagSlot(kBait, 5)) << "the bait in one stack";
    // Stored at once: a game closed now keeps the kit.
    int stored = 0;
    // The index doubles as the slot number in the save keys. Adding up all slots that hold bait
    // also catches a kit stored twice, which would give 10.
    for (size_t i = 0; i < inventory.allInventorySlots.size(); ++i) {
        if (h.Store().GetInt(SaveKeys::SlotNum(static_cast<int>(i))) == kBait)
            stored += h.Store().GetInt(SaveKeys::SlotNumQuantity(static_cast<int>(i)));
    }
    EXPECT_EQ(stored, 5);
}
