// The inventory panel drawn by the real renderer, with an open panel holding items.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "game/guide/AssistantGuide.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/InfoButton.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class InventoryScreenshot : public game::test::GameScreenshot {
protected:
    // Valid only after SetUp has loaded the scene, since it dereferences the manager's instance
    // unchecked.
    static game::InventoryManager& Inv() { return *game::InventoryManager::instance; }
    // Makes one separate call per unit: Add(8027, 5) adds the item five times and does not pass an
    // amount of five.
    static void Add(int code, int times = 1) {
        for (int i = 0; i < times; ++i)
            game::Item::AddNewOrExistingItem(*Inv().ReturnItemScriptByItemCode(code), false, true, false);
    }
};

}  // namespace

TEST_F(InventoryScreenshot, AnOpenPanelWithItemsAndASelectedSword) {
    for (int code : {350, 351, 352, 353, 354, 355}) Add(code);
    Add(8027, 5);
    Add(10, 7);
    Add(12, 2);
    Add(30, 12);
    Add(42, 3);
    Add(100);  // worn at once
    Add(150);
    Add(200);
    Add(102);  // above the level: to the bag
    Add(8000, 23);
    Add(6001, 14);
    Add(8040, 1);
    // At the fixed 1/60 second step, 360 frames are six seconds of play.
    Frames(360);  // the pick-up alerts fade
    Inv().OpenInventory();
    Frames(40);
    // The slot is looked up by item code, so the test does not depend on where the earlier adds
    // placed the sword.
    game::InventorySlot* sword = Inv().ReturnInventorySlotByItemCode(102);
    ASSERT_NE(sword, nullptr);
    sword->SelectItem();
    const std::filesystem::path shot = Shoot("inventory_sword.png");
    ASSERT_TRUE(std::filesystem::exists(shot));

    game::InventorySlot* pie = Inv().ReturnInventorySlotByItemCode(42);
    ASSERT_NE(pie, nullptr);
    pie->SelectItem();
    // The panel is already open and settled, so five frames are enough here instead of the default
    // 40.
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_food.png", 5)));
}

TEST_F(InventoryScreenshot, TheSecondPageTheChooserAndTheInfoPanel) {
    for (int i = 0; i < 22; ++i) Add(350);
    // Puts codes 11, 12 and 13, with amounts 4, 5 and 6, into three consecutive slots from
    // kFirstPotionSlot. This has to precede the adding of code 10, which is meant to find those
    // slots taken.
    for (int i = 0; i < 3; ++i) {
        Inv().SwapItem(11 + i, 4 + i, game::InventoryLayout::kFirstPotionSlot + i);
    }
    Add(10, 6);  // onto the bag, the rows being taken
    Frames(360);
    Inv().OpenInventory();
    Frames(40);
    // Tabs count from zero: 1 is the second page, and the later call with 0 goes back to the
    // first.
    Inv().EnableSpecificInventoryTab(1);
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_page2.png", 5)));

    Inv().EnableSpecificInventoryTab(0);
    game::InventorySlot* potions = nullptr;
    // Searches the bag's slots alone, as the stack must be one that is not yet equipped. The loop
    // does not stop at a match, so the last slot holding code 10 wins.
    for (const auto& ref : Inv().bagSlots) {
        if (ref->itemCode == 10) potions = ref.Get();
    }
    ASSERT_NE(potions, nullptr);
    potions->SelectItem();
    // No target slot is named (-1), and the potion slots were filled above; the shot that follows
    // records the chooser.
    Inv().EquipItem(-1);
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_chooser.png", 5)));

    // Puts the chooser away first, so that it does not show in the info panel's picture.
    Inv().DeactivateQuickSwapImages();
    SceneObject* info = runtime->Scenes().Find("InventoryInfoButton");
    ASSERT_NE(info, nullptr);
    info->GetComponent<game::InfoButton>()->ClickButton();
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_info.png", 5)));
}

TEST_F(InventoryScreenshot, TheGamepadsFocusFrame) {
    Add(6001, 14);
    Add(6000, 5);
    Add(42, 3);
    Frames(360);
    Inv().OpenInventory();
    Frames(40);
    InputSystem& input = runtime->System<InputSystem>();
    // Moves the focus two steps right and one down. Each button is held for one frame and released
    // for one, six frames in all; without the release frame the second DpadRight would be a
    // continued hold and not a new press.
    for (GamepadButton button :
         {GamepadButton::DpadRight, GamepadButton::DpadRight, GamepadButton::DpadDown}) {
        input.InjectGamepadButton(1, button, true);
        Frames(1);
        input.InjectGamepadButton(1, button, false);
        Frames(1);
    }
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_gamepad_focus.png", 5)));
}

TEST_F(InventoryScreenshot, RunningBonusesAndATutorialInEnglishAndThai) {
    for (int code : {13, 15, 17}) Add(code);
    Frames(360);
    // Three bonuses from the panel, one after another, each a different kind.
    for (int code : {13, 15, 17}) {
        game::InventorySlot* potion = Inv().ReturnInventorySlotByItemCode(code);
        ASSERT_NE(potion, nullptr) << code;
        potion->SelectItem();
        // Written again before each use, so the level is 10 every time, whatever the previous
        // potion did to it.
        if (auto* xp = game::XPManager::instance.Get()) xp->level = 10;
        Inv().UseItem();
    }
    // Stops the test before any picture is taken unless all three potions count as running.
    ASSERT_EQ(game::ConsBonusesManager::instance->totalActiveConsumablesBuff, 3);
    Frames(120);
    // Set only now, after the potions are used and before the panel opens, so that the tutorial
    // appears with this opening.
    game::GameManager::instance->isGuide = true;
    Inv().OpenInventory();
    EXPECT_TRUE(std::filesystem::exists(Shoot("tutorial_inventory.png", 40)));

    // The tutorial and then the panel are closed, leaving the bonus slots uncovered for their
    // shot.
    game::TutorialDialogueManager::instance->CloseTabButton();
    Inv().CloseInventory();
    EXPECT_TRUE(std::filesystem::exists(Shoot("bonus_slots.png", 40)));

    // The language changes in the running game, after the English shots and before the character
    // tab opens, so one game gives pictures in both languages.
    Localization::SetLanguage("Thai");
    game::PlayerStatsManager::instance->OpenTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("tutorial_character_thai.png", 40)));

    // Both the tutorial and the character tab must go before the assistant's tab is opened and
    // shot.
    game::TutorialDialogueManager::instance->CloseTabButton();
    game::PlayerStatsManager::instance->CloseTab();
    game::AssistantGuide::Instance->OpenAssitantTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("assistant_guide_thai.png", 40)));
}
