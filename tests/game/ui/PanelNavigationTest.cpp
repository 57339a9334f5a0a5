// The panels played without the pointer: the gamepad's d-pad with its south and east buttons,
// and the keyboard's arrows, reach every control of the open panel, press it and close it.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"
#include "game/core/SaveBasicInfo.h"
#include "game/startup/NewGameConfirmTab.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Drives a running game with injected gamepad buttons and arrow keys, then reads the UI system's
// selection and the active state of named panels to see what the input did. A button press is a
// down and an up with one frame stepped after each, so the game meets both changes before the next
// check. Selection moves are read straight after the press, while opening a panel is followed by
// half a second of game time. Tests built on PlayedGame start with a character in play; the one
// that makes a character starts from a bare GameHarness.
void PressButton(GameHarness& h, GamepadButton button) {
    InputSystem& input = h.Runtime().System<InputSystem>();
    input.InjectGamepadButton(1, button, true);
    h.StepFrames(1);
    input.InjectGamepadButton(1, button, false);
    h.StepFrames(1);
}

// Nothing selected comes back as an empty string, so a comparison with a control's name fails as a
// check instead of dereferencing null.
std::string Selected(GameHarness& h) {
    SceneObject* selected = h.Runtime().System<UISystem>().CurrentSelected();
    return selected ? selected->Name() : "";
}

// False covers both an object that is not found and one that is inactive itself or through a
// parent, so only a true result shows that the object exists.
bool Active(GameHarness& h, const char* name) {
    SceneObject* object = h.Find(name);
    return object && object->ActiveInHierarchy();
}

}  // namespace

TEST(PanelNavigation, TheInventoryIsPlayedWithTheDpadAndTheSouthAndEastButtons) {
    game::test::PlayedGame game;
    GameHarness& h = *game.h;
    InventoryManager& inventory = *InventoryManager::instance;
    // Every bag slot is filled, so whichever slot the d-pad reaches below holds an item when south
    // presses it.
    for (const auto& slot : inventory.bagSlots) inventory.SwapItem(42, 1, slot->slotNumber);  // a pie in each
    PressButton(h, GamepadButton::North);  // opens the inventory
    h.Step(0.5f);
    ASSERT_TRUE(Active(h, "InventoryTab"));
    PressButton(h, GamepadButton::DpadRight);  // the first step comes to the first bag slot
    EXPECT_EQ(Selected(h), "BagSlot0");
    PressButton(h, GamepadButton::DpadRight);
    EXPECT_EQ(Selected(h), "BagSlot1");
    PressButton(h, GamepadButton::DpadDown);
    // The slot underneath depends on how wide the grid is, so its name is kept for the later
    // comparison; rfind from position 0 only matches a name that begins with BagSlot.
    const std::string below = Selected(h);
    EXPECT_NE(below, "BagSlot1");
    EXPECT_EQ(below.rfind("BagSlot", 0), 0u) << below;
    PressButton(h, GamepadButton::South);  // presses the slot: it is the inventory's selection
    EXPECT_FALSE(PlayerMovement::instance->isShooting) << "south presses the slot, it does not shoot";
    // A negative number would turn into a huge index in the size_t cast below, so the test stops
    // here.
    ASSERT_GE(inventory.selectedSlotNum, 0);
    EXPECT_EQ(
        inventory.allInventorySlots[static_cast<size_t>(inventory.selectedSlotNum)]->sceneObject().Name(),
        below);
    PressButton(h, GamepadButton::East);  // closes it
    EXPECT_FALSE(PlayerMovement::instance->isAttacking) << "east closes the panel, it does not strike";
    h.Step(0.5f);
    EXPECT_FALSE(Active(h, "InventoryTab"));
    // With the panel gone the buttons play again.
    PressButton(h, GamepadButton::East);
    // The button that closed the panel now strikes, which shows that the false above came from the
    // open panel and not from a dead button.
    EXPECT_TRUE(PlayerMovement::instance->isAttacking);
}

TEST(PanelNavigation, ArrowKeysReachTheInventorysControlsWithoutWalking) {
    game::test::PlayedGame game;
    GameHarness& h = *game.h;
    InventoryManager::instance->OpenInventory();
    h.Step(0.5f);
    h.PressKey(Key::RightArrow);
    EXPECT_EQ(Selected(h), "BagSlot0");
    h.PressKey(Key::RightArrow);
    h.PressKey(Key::RightArrow);
    EXPECT_EQ(Selected(h), "BagSlot2");
    // Taken after the focus is on slot 2 and just before the left arrow, so a walk started by that
    // key would show as a change in x.
    const Vec3 before = PlayerMovement::instance->transform().Position();
    h.PressKey(Key::LeftArrow);
    EXPECT_EQ(Selected(h), "BagSlot1");
    EXPECT_NEAR(PlayerMovement::instance->transform().Position().x, before.x, 0.001f);
}

TEST(PanelNavigation, ANewCharacterIsMadeWithTheGamepad) {
    GameHarness h;
    h.Step(12.5f);
    ASSERT_TRUE(Active(h, "NewGamePlayerData"));
    PressButton(h, GamepadButton::DpadDown);  // into the panel: the name field, typing
    EXPECT_EQ(Selected(h), "NameField");
    h.Runtime().System<InputSystem>().InjectText("Wren");
    // This frame lets the focused field take the injected text before the d-pad moves the focus
    // away.
    h.StepFrames(1);
    // Down from the name field reaches the done button, which south presses.
    for (int i = 0; i < 4 && Selected(h) != "DoneButton"; ++i) PressButton(h, GamepadButton::DpadDown);
    // The loop ends at the button or after four presses, so a broken route shows up as a failed
    // check here and not as an endless loop.
    EXPECT_EQ(Selected(h), "DoneButton");
    PressButton(h, GamepadButton::South);
    EXPECT_TRUE(PlayerStatsManager::instance->isName);
    EXPECT_EQ(PlayerStatsManager::instance->playerName, "Wren");
    EXPECT_FALSE(Active(h, "NewGamePlayerData"));
}

TEST(PanelNavigation, TheNewGameQuestionStartsOnItsSafeAnswerAndCancelClosesIt) {
    game::test::PlayedGame game;
    GameHarness& h = *game.h;
    // The question is found by its component and opened by a direct call, so the test does not
    // depend on the menus that lead to it.
    NewGameConfirmTab* question = h.FindObjectOfType<NewGameConfirmTab>();
    ASSERT_NE(question, nullptr);
    question->Open();
    h.Step(0.5f);
    ASSERT_TRUE(Active(h, "NewGameConfirmTab"));
    PressButton(h, GamepadButton::DpadLeft);
    EXPECT_EQ(Selected(h), "NewGameCancelButton");
    PressButton(h, GamepadButton::DpadLeft);
    EXPECT_EQ(Selected(h), "NewGameConfirmButton");
    // East is pressed while the confirm button holds the focus: it must close the question without
    // pressing that button, and the stored name shows that it did.
    PressButton(h, GamepadButton::East);
    h.Step(0.5f);
    EXPECT_FALSE(Active(h, "NewGameConfirmTab"));
    EXPECT_EQ(h.Store().GetString("PlayerName"), "Mira") << "nothing was reset";
}

TEST(PanelNavigation, TheCharacterAndTalentsPanelsAreSteppedThroughAndClosedWithTheGamepad) {
    struct Case {
        Key key;
        const char* tab;
    };
    for (const Case c :
         {Case{Key::C, "CharacterTab"}, Case{Key::T, "TalentsTab"}, Case{Key::B, "FishingBookTab"}}) {
        // A new game for each row keeps the open panel and the focus of one row out of the next.
        game::test::PlayedGame game;
        GameHarness& h = *game.h;
        h.PressKey(c.key);
        h.Step(0.5f);
        ASSERT_TRUE(Active(h, c.tab)) << c.tab;
        PressButton(h, GamepadButton::DpadDown);  // the first step brings the focus into the panel
        SceneObject* selected = h.Runtime().System<UISystem>().CurrentSelected();
        ASSERT_NE(selected, nullptr) << c.tab;
        bool inside = false;
        // Climbs from the selected control through its parents until one bears the tab's name or
        // there is no parent left, so a control nested at any depth counts as inside.
        for (SceneObject* up = selected; up && !inside; up = up->Parent()) inside = up->Name() == c.tab;
        EXPECT_TRUE(inside) << selected->Name() << " is not on " << c.tab;
        PressButton(h, GamepadButton::East);
        h.Step(0.5f);
        EXPECT_FALSE(Active(h, c.tab)) << c.tab;
    }
}
