// The storage chest at home: moving one unit at a time between the bag and the chest, its
// stacking rules, what it refuses, its saved content, and a player's visit to it.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/ChestStorageObject.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/SaveSection.h"
#include "tests/game/core/RecordingStore.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Catalogue codes for the kinds of item the chest treats differently: potion, food and material
// units pile up in one slot, while a sword takes a slot for itself.
constexpr int kSmallPotion = 10;
constexpr int kApple = 30;
constexpr int kWoodenSword = 100;
constexpr int kPlanks = 8000;

// The instance pointer is dereferenced without a check, so an InventoryTestGame that set up the
// chest must be alive whenever this is called.
ChestStorageManager& Chest() {
    return *ChestStorageManager::instance;
}
// Because the index goes through at(), a number outside the chest throws instead of reading past
// the array; a negative one turns into a huge size_t and throws too.
InventorySlot& ChestSlot(int i) {
    return *Chest().inventorySlotsChestArr.at(static_cast<size_t>(i)).Get();
}

/// Puts a stack straight into a chest slot, as loading a saved chest does.
void PutInChest(int i, int code, int quantity) {
    // A fatal assertion only leaves this helper: the calling test is marked as failed but carries
    // on with its next line.
    ASSERT_TRUE(InventoryTestGame::Inv().AddNewSavedItem(ChestSlot(i), code, quantity));
}

// Reads the store, not the slot object, so a test can tell a change that was saved from one that
// exists in memory only. The key is built from the chest index.
int SavedChestCode(InventoryTestGame& game, int i) {
    return game.Store().GetInt(SaveKeys::ChestSlotNum(i));
}
int SavedChestQuantity(InventoryTestGame& game, int i) {
    return game.Store().GetInt(SaveKeys::ChestSlotNumQuantity(i));
}

// The move itself takes no argument and works on the current selection, so the slot has to be
// selected first. Each call moves one unit, not the stack.
void MoveToChest(InventorySlot& bagSlot) {
    InventoryTestGame::Select(bagSlot);
    InventoryTestGame::Inv().MoveItemFromBagToChestStorage();
}

// Takes a chest index rather than a slot. As in the other direction, selecting comes first because
// the move reads its source from the selection.
void MoveToBag(int chestSlot) {
    InventoryTestGame::Select(ChestSlot(chestSlot));
    Chest().MoveItemFromChestStorageToInventory();
}

}  // namespace

// ---- Bag to chest ------------------------------------------------------------------------------

struct IntoChestCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters GoogleTest accepts there, which rules out spaces.
    const char* name;
    int code;
    int chestHolds;      // units of the same code already in chest slot 0 (0: the chest is empty)
    int expectSlot;      // the chest slot that takes the unit
    int expectQuantity;  // what that slot then holds
};

// The fixture carries no state. Each case builds its own game inside the test body, so no case
// sees another's chest.
class ChestStacking : public ::testing::TestWithParam<IntoChestCase> {};

// The bag starts with 3 units and one move leaves 2, whatever the chest held. What varies is where
// the unit lands: with 5 potions in chest slot 0 it joins them as the sixth, with 20 there it
// opens slot 1 with a quantity of 1.
TEST_P(ChestStacking, OneUnitGoesOntoTheStackWithRoomOrIntoTheFirstEmptySlot) {
    const IntoChestCase& c = GetParam();
    InventoryTestGame game;
    InventoryTestGame::Put(InventoryTestGame::Bag(0), c.code, 3);
    // For 0 nothing is put in, so slot 0 is still empty and has to be the one chosen.
    if (c.chestHolds > 0) PutInChest(0, c.code, c.chestHolds);

    MoveToChest(InventoryTestGame::Bag(0));

    EXPECT_EQ(ChestSlot(c.expectSlot).itemCode, c.code);
    EXPECT_EQ(ChestSlot(c.expectSlot).itemQuantity, c.expectQuantity);
    // When the unit opened a new slot, the old stack must be unchanged: 20 potions in slot 0 stay
    // 20 while slot 1 gets 1. Without this check a unit added to both slots would pass.
    if (c.expectSlot != 0 && c.chestHolds > 0) {
        EXPECT_EQ(ChestSlot(0).itemQuantity, c.chestHolds);
    }
    EXPECT_EQ(InventoryTestGame::Bag(0).itemQuantity, 2);
    // Both halves of the move are in the saved game at once.
    EXPECT_EQ(SavedChestCode(game, c.expectSlot), c.code);
    EXPECT_EQ(SavedChestQuantity(game, c.expectSlot), c.expectQuantity);
    // The bag side is looked up by the slot's own slotNumber, whereas the chest keys go by chest
    // index; the two numberings are separate.
    EXPECT_EQ(game.SavedQuantity(InventoryTestGame::Bag(0).slotNumber), 2);
}

// The cases sit on both sides of the limit: 19 apples still take one more and reach 20, while 20
// potions are full and push the unit to slot 1. The sword shows that a single unit can already
// block stacking. The lambda at the end turns the name field into the test name.
INSTANTIATE_TEST_SUITE_P(Moves, ChestStacking,
                         ::testing::Values(IntoChestCase{"PotionIntoEmptyChest", kSmallPotion, 0, 0, 1},
                                           IntoChestCase{"PotionOntoItsStack", kSmallPotion, 5, 0, 6},
                                           IntoChestCase{"PotionStackAt20StartsANewSlot", kSmallPotion, 20, 1,
                                                         1},
                                           IntoChestCase{"FoodOntoItsStack", kApple, 19, 0, 20},
                                           IntoChestCase{"MaterialOntoItsStack", kPlanks, 7, 0, 8},
                                           IntoChestCase{"SwordNeverStacks", kWoodenSword, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal here must leave everything as it was: the bag stack, the chest's total and the
// selection. It is also silent, unlike the refusal of a full bag in the other direction, which
// raises an alert.
TEST(ChestStorage, AFullChestTakesNothingAndSaysNothing) {
    InventoryTestGame game;
    InventoryTestGame::Put(InventoryTestGame::Bag(0), kSmallPotion, 3);
    // Every chest slot holds a full stack of the same potion: no stack has room, no slot is free.
    for (int i = 0; i < kChestSlotCount; ++i)
        PutInChest(i, kSmallPotion, ChestStorageManager::kChestStackLimit);

    MoveToChest(InventoryTestGame::Bag(0));

    EXPECT_EQ(InventoryTestGame::Bag(0).itemQuantity, 3);
    // Summing by code covers the whole chest, so a unit pushed over the limit in whichever slot
    // would show up.
    EXPECT_EQ(Chest().ReturnItemQuantityByItemCode(kSmallPotion),
              kChestSlotCount * ChestStorageManager::kChestStackLimit);
    EXPECT_EQ(InventoryTestGame::Alert(), "");
    // The selection is dropped when a stack runs out; here nothing left the bag, so the slot stays
    // selected.
    EXPECT_EQ(InventoryTestGame::Inv().selectedSlotNum, InventoryTestGame::Bag(0).slotNumber);
}

// Chest and bag slots each have their own numbers, so a selected number means nothing without
// knowing which storage it belongs to. The test places different items on the two sides to make a
// mix-up visible.
TEST(ChestStorage, OnlyAMainInventorySelectionMovesIntoTheChest) {
    InventoryTestGame game;
    PutInChest(0, kSmallPotion, 2);
    InventoryTestGame::Put(InventoryTestGame::Bag(0), kPlanks, 2);
    // The chest slot is selected: its number (0) must not be read as a bag slot's.
    InventoryTestGame::Select(ChestSlot(0));
    // Called directly, because MoveToChest would select a bag slot first and undo the setup.
    InventoryTestGame::Inv().MoveItemFromBagToChestStorage();
    EXPECT_EQ(ChestSlot(0).itemQuantity, 2);
    EXPECT_EQ(InventoryTestGame::Bag(0).itemQuantity, 2);
    // Planks cannot join the potions in slot 0, so a wrongly moved unit would have landed here, in
    // the first empty slot.
    EXPECT_EQ(ChestSlot(1).itemCode, -1);
}

// ---- Chest to bag ------------------------------------------------------------------------------

TEST(ChestStorage, OneUnitComesBackIntoTheBag) {
    InventoryTestGame game;
    // Slot 2 is used while slots 0 and 1 are empty, so the move has to follow the selected slot
    // and cannot pass by starting at the front.
    PutInChest(2, kPlanks, 5);

    MoveToBag(2);

    EXPECT_EQ(ChestSlot(2).itemQuantity, 4);
    EXPECT_EQ(InventoryTestGame::Inv().ReturnItemQuantityByItemCode(kPlanks), 1);
    // The chest's half is stored by the move itself; the test makes no save call.
    EXPECT_EQ(SavedChestQuantity(game, 2), 4);
    // A move from the chest is no pick-up: no add-item alert, no world alert.
    EXPECT_EQ(InventoryTestGame::Alert(), "");
}

TEST(ChestStorage, AFullBagRefusesWithAnAlertAndNothingMoves) {
    InventoryTestGame game;
    // Swords in the bag leave neither a free slot nor a stack that planks could join, so both ways
    // of taking the unit in are closed.
    InventoryTestGame::FillBag(kWoodenSword);
    PutInChest(0, kPlanks, 5);

    MoveToBag(0);

    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.InventoryIsFull"));
    EXPECT_EQ(ChestSlot(0).itemQuantity, 5);
    // Counting by code instead of reading one slot finds the unit wherever it might have ended up.
    EXPECT_EQ(InventoryTestGame::Inv().ReturnItemQuantityByItemCodeInAllInventory(kPlanks), 0);
    EXPECT_EQ(SavedChestQuantity(game, 0), 5);
}

// ---- The last unit -----------------------------------------------------------------------------

TEST(ChestStorage, MovingTheLastUnitEitherWayClearsTheSelectionAndTheInspectPanel) {
    InventoryTestGame game;
    // The same text object serves bag and chest selections, so one pointer is enough for both
    // halves of the test.
    const Text* inspectName = InventoryTestGame::Inv().itemInspectName.Get();
    ASSERT_NE(inspectName, nullptr);

    // A single unit makes the first move empty the slot, which is the case that has to clear the
    // selection.
    InventoryTestGame::Put(InventoryTestGame::Bag(4), kPlanks, 1);
    InventoryTestGame::Select(InventoryTestGame::Bag(4));
    // The panel must show a name before the move; otherwise the empty text expected afterwards
    // would prove nothing.
    ASSERT_NE(inspectName->text, "");
    InventoryTestGame::Inv().MoveItemFromBagToChestStorage();
    EXPECT_TRUE(InventoryTestGame::Bag(4).isEmpty);
    // A selectedSlotNum of -1 means that no slot is selected.
    EXPECT_EQ(InventoryTestGame::Inv().selectedSlotNum, -1);
    EXPECT_EQ(inspectName->text, "");
    EXPECT_EQ(ChestSlot(0).itemQuantity, 1);

    // The unit that just arrived is sent back, so the chest slot also loses its last unit and the
    // same clean-up is checked from the chest's side.
    InventoryTestGame::Select(ChestSlot(0));
    ASSERT_NE(inspectName->text, "");
    Chest().MoveItemFromChestStorageToInventory();
    EXPECT_TRUE(ChestSlot(0).isEmpty);
    // The slot keeps a flag of its own beside the inventory's selectedSlotNum. Both have to be
    // reset, or the slot would still count as selected while the inventory has no selection.
    EXPECT_FALSE(ChestSlot(0).isSelected);
    EXPECT_EQ(InventoryTestGame::Inv().selectedSlotNum, -1);
    EXPECT_EQ(inspectName->text, "");
    // An emptied slot is saved with code -1, the same value it has in memory, so the old planks
    // cannot come back on the next load.
    EXPECT_EQ(SavedChestCode(game, 0), -1);
}

// ---- Saved content -----------------------------------------------------------------------------

TEST(ChestStorage, ASlotSavedWithQuantityZeroOrAnUnknownCodeLoadsEmpty) {
    // The store is filled before the game is built, because the saved chest is read while the game
    // starts.
    MemoryStore store;
    // The code is valid here and only the quantity is zero. Such a slot must load with code -1,
    // not as a potion stack of nothing.
    store.SetInt(SaveKeys::ChestSlotNum(0), kSmallPotion);
    store.SetInt(SaveKeys::ChestSlotNumQuantity(0), 0);
    store.SetInt(SaveKeys::ChestSlotNum(1), 987654);  // no such item
    store.SetInt(SaveKeys::ChestSlotNumQuantity(1), 3);
    store.SetInt(SaveKeys::ChestSlotNum(2), kApple);
    store.SetInt(SaveKeys::ChestSlotNumQuantity(2), 4);
    InventoryTestGame game(&store);

    EXPECT_TRUE(ChestSlot(0).isEmpty);
    EXPECT_EQ(ChestSlot(0).itemCode, -1);
    EXPECT_TRUE(ChestSlot(1).isEmpty);
    // A good entry placed after the two bad ones shows that loading goes on past them.
    EXPECT_EQ(ChestSlot(2).itemCode, kApple);
    EXPECT_EQ(ChestSlot(2).itemQuantity, 4);
}

TEST(ChestStorage, ItsContentSurvivesARestartWithoutASavePoint) {
    // Declared outside the inner block so that it outlives the first game; the second game then
    // starts from what the first one left in it.
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        InventoryTestGame::Put(InventoryTestGame::Bag(0), kWoodenSword, 1);
        InventoryTestGame::Put(InventoryTestGame::Bag(1), kSmallPotion, 6);
        // Saves the starting bag once. After this line the test asks for no further save, so what
        // the second game finds about the moves was written by the moves.
        InventoryTestGame::Inv().SaveInventory();
        MoveToChest(InventoryTestGame::Bag(0));
        // The sword already holds chest slot 0 and cannot be stacked on, so all four potions
        // gather in slot 1. With one taken back the chest keeps 4 - 1 = 3 and the bag has 6 - 4 +
        // 1 = 3.
        for (int i = 0; i < 4; ++i) MoveToChest(InventoryTestGame::Bag(1));
        MoveToBag(1);  // one potion back
    }
    InventoryTestGame game(&store);
    EXPECT_EQ(ChestSlot(0).itemCode, kWoodenSword);
    EXPECT_EQ(ChestSlot(1).itemCode, kSmallPotion);
    EXPECT_EQ(ChestSlot(1).itemQuantity, 3);
    EXPECT_TRUE(InventoryTestGame::Bag(0).isEmpty);
    EXPECT_EQ(InventoryTestGame::Inv().ReturnItemQuantityByItemCodeInAllInventory(kSmallPotion), 3);
}

// A move changes two places in the save, the bag slot and the chest slot. If only one were stored,
// a reload would lose or double the unit, so both are kept or neither is.
TEST(ChestStorage, AFailedWriteStoresNeitherHalfOfAMove) {
    game::test::RecordingStore store;
    InventoryTestGame game(&store);
    InventoryTestGame::Put(InventoryTestGame::Bag(0), kPlanks, 2);
    // Puts the two planks into the save first, which gives the failed move a known state to fall
    // back to.
    InventoryTestGame::Inv().SaveInventory();
    const int bagSlot = InventoryTestGame::Bag(0).slotNumber;

    // The chest is empty, so the plank would go to slot 0 and this is a key the move has to write.
    // It is set after the save above, so that only the move runs into it.
    store.failOnKey = SaveKeys::ChestSlotNumQuantity(0);
    MoveToChest(InventoryTestGame::Bag(0));

    // The chest's write failed: the bag's write of the same move was undone with it, so the
    // saved game still has the unit in the bag, not lost between the two.
    EXPECT_EQ(store.GetInt(SaveKeys::SlotNumQuantity(bagSlot)), 2);
    // Compared with planks rather than with a fixed empty value, since all that matters is that
    // the chest's half did not reach the save.
    EXPECT_NE(store.GetInt(SaveKeys::ChestSlotNum(0)), kPlanks);
}

// ---- A visit to the chest ----------------------------------------------------------------------

namespace {

// Returns null when the scene has no chest, so the caller has to check before using it.
SceneObject* WorldChest(InventoryTestGame& game) {
    ChestStorageObject* chest = game.h->FindObjectOfType<ChestStorageObject>();
    return chest ? &chest->sceneObject() : nullptr;
}

/// Walks the character with the arrow keys toward `to` until `arrived` says so or time runs out:
/// across first, then up or down.
template <typename Arrived>
bool WalkTo(InventoryTestGame& game, Vec2 to, Arrived arrived) {
    SceneObject* player = game.h->Find(PlayerMovement::kHostName);
    // At 0.05 seconds a step, 400 steps allow 20 seconds of game time, after which a blocked path
    // ends as a failure instead of an endless loop.
    for (int step = 0; step < 400 && !arrived(); ++step) {
        const Vec3 at = player->transform().Position();
        Key key = Key::LeftArrow;
        // The 0.3 margin stops the character from swinging left and right around the target. With
        // the target at x = 5 and the character at 4.8, the gap of 0.2 counts as lined up and the
        // walk turns vertical.
        if (to.x - at.x > 0.3f) {
            key = Key::RightArrow;
        } else if (at.x - to.x > 0.3f) {
            key = Key::LeftArrow;
        } else {
            key = to.y > at.y ? Key::UpArrow : Key::DownArrow;
        }
        // The key goes down for one step only, so the direction can be chosen afresh from the new
        // position and no key is still held on return.
        game.h->HoldKey(key, true);
        game.h->Step(0.05f);
        game.h->HoldKey(key, false);
    }
    // Two more frames run with the keys released, and the condition is then asked again, so the
    // result describes the character at rest.
    game.h->StepFrames(2);
    return arrived();
}

}  // namespace

// Plays the whole visit through clicks and keys, in the order a player meets it: refused from
// afar, walk up, open, move in, turn pages, move out, close. Each stage starts from the state the
// one before it left.
TEST(ChestStoragePlay, WalkToTheChestOpenItAndMoveAnItemInAndOut) {
    InventoryTestGame game;
    SceneObject* chestObject = WorldChest(game);
    ASSERT_NE(chestObject, nullptr) << "no storage chest on the home island";
    auto& chest = *chestObject->GetComponent<ChestStorageObject>();
    InventoryTestGame::Put(InventoryTestGame::Bag(0), kSmallPotion, 2);

    // From afar the bubble only says how far it is.
    ASSERT_FALSE(chest.inRange);
    ASSERT_TRUE(game.h->Click("ChestBubble"));
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.YouAreTooFarAway"));
    EXPECT_FALSE(InventoryTestGame::Inv().isInventoryTab());
    // Removes the distance alert so that it does not linger into the rest of the visit.
    InventoryTestGame::ClearAlert();

    const Vec3 at = chestObject->transform().Position();
    // The lambda reads inRange from the live component at every step, so the walk ends as soon as
    // the chest itself reports the character near.
    ASSERT_TRUE(WalkTo(game, {at.x, at.y}, [&] { return chest.inRange; })) << "never reached the chest";

    ASSERT_TRUE(game.h->Click("ChestBubble"));
    game.h->Step(0.5f);  // the panel's opening animation
    EXPECT_TRUE(chest.isOpen);
    EXPECT_TRUE(InventoryTestGame::Inv().isInventoryTab());
    EXPECT_TRUE(Chest().IsChestStorageTabShowing());
    EXPECT_EQ(chestObject->GetComponent<SpriteRenderer>()->sprite->name, "world/storage_chest_open");
    // The label counts pages from 1, while the page buttons are numbered from 0.
    EXPECT_EQ(Chest().chestTabNumText->text, Localize("Inventory.Tab") + ": 1");

    ASSERT_TRUE(game.h->Click("BagSlot0"));
    ASSERT_TRUE(game.h->Click("MoveToChestButton"));
    EXPECT_EQ(ChestSlot(0).itemCode, kSmallPotion);
    EXPECT_EQ(InventoryTestGame::Bag(0).itemQuantity, 1);

    // The second page holds the chest's later slots.
    ASSERT_TRUE(game.h->Click("ChestPageButton1"));
    // With the second page up, looking for the first slot by name finds nothing; the test has to
    // turn back before it can click that slot.
    EXPECT_FALSE(game.h->Find("ChestSlot0"));
    ASSERT_TRUE(game.h->Click("ChestPageButton0"));

    ASSERT_TRUE(game.h->Click("ChestSlot0"));
    ASSERT_TRUE(game.h->Click("MoveToBagButton"));
    EXPECT_TRUE(ChestSlot(0).isEmpty);
    // One potion never left the bag and the other came back: 1 + 1 = 2.
    EXPECT_EQ(InventoryTestGame::Inv().ReturnItemQuantityByItemCodeInAllInventory(kSmallPotion), 2);

    // Closing the inventory puts the lid down again.
    game.h->PressKey(Key::Escape);
    game.h->Step(0.5f);
    EXPECT_FALSE(chest.isOpen);
    EXPECT_FALSE(Chest().IsChestStorageTabShowing());
    EXPECT_EQ(chestObject->GetComponent<SpriteRenderer>()->sprite->name, "world/storage_chest_closed");
}

// Checks the focus path with the chest open: left from the bag into the chest, never on to the
// equipment or potion slots, and back again on the right.
TEST(ChestStoragePlay, TheDpadCrossesBetweenBagAndChestAndNeverReachesTheCoveredColumn) {
    InventoryTestGame game;
    auto* chest = game.h->FindObjectOfType<ChestStorageObject>();
    ASSERT_NE(chest, nullptr);
    const Vec3 at = chest->transform().Position();
    // Sets the body just below the chest instead of walking there, since the walk has a test of
    // its own. The step that follows lets inRange catch up with the new position.
    game.h->Find(PlayerMovement::kHostName)->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 0.7f});
    game.h->Step(0.2f);
    ASSERT_TRUE(chest->inRange);
    for (int i = 0; i < 12; ++i) PutInChest(i, kPlanks, 3);
    chest->OpenChestStorage();
    game.h->Step(0.5f);

    InputSystem& input = game.h->Runtime().System<InputSystem>();
    // One frame down and one frame up make each call a separate press; without the release, the
    // next call would look like a button still held.
    auto press = [&](GamepadButton button) {
        input.InjectGamepadButton(1, button, true);
        game.h->StepFrames(1);
        input.InjectGamepadButton(1, button, false);
        game.h->StepFrames(1);
    };
    auto selected = [&] {
        // No focus gives an empty string, which matches none of the prefixes tested below.
        SceneObject* object = game.h->Runtime().System<UISystem>().CurrentSelected();
        return object ? object->Name() : std::string();
    };
    press(GamepadButton::DpadRight);  // the focus comes in
    // rfind with position 0 matches only at the start of the name. The loop stops once a chest
    // slot has the focus, and gives up after 8 presses.
    for (int i = 0; i < 8 && selected().rfind("ChestSlot", 0) != 0; ++i) press(GamepadButton::DpadLeft);
    ASSERT_EQ(selected().rfind("ChestSlot", 0), 0u) << selected();
    // Keeps pressing left well after the chest is reached, since an escape to the covered slots
    // would happen at its far edge.
    for (int i = 0; i < 6; ++i) {
        press(GamepadButton::DpadLeft);
        EXPECT_EQ(selected().find("Equipment"), std::string::npos) << selected();
        EXPECT_EQ(selected().find("PotionSlot"), std::string::npos) << selected();
    }
    // South takes the chest slot under the focus (every slot of the page holds planks).
    press(GamepadButton::South);
    const auto* picked = game.h->Find(selected())->GetComponent<InventorySlot>();
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(picked->isSelected);
    // The flag alone would not tell which storage the slot belongs to, so its type is checked as
    // well.
    EXPECT_EQ(picked->inventoryType, InventoryType::ChestStorage);
    for (int i = 0; i < 8 && selected().rfind("BagSlot", 0) != 0; ++i) press(GamepadButton::DpadRight);
    EXPECT_EQ(selected().rfind("BagSlot", 0), 0u) << selected();
}
