// The inventory panel drawn by the real renderer, with an open panel holding items.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/ui/InfoButton.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class InventoryScreenshot : public game::test::GameScreenshot {
protected:
    static game::InventoryManager& Inv() { return *game::InventoryManager::instance; }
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
    Frames(360);  // the pick-up alerts fade
    Inv().OpenInventory();
    Frames(40);
    game::InventorySlot* sword = Inv().ReturnInventorySlotByItemCode(102);
    ASSERT_NE(sword, nullptr);
    sword->SelectItem();
    const std::filesystem::path shot = Shoot("inventory_sword.png");
    ASSERT_TRUE(std::filesystem::exists(shot));

    game::InventorySlot* pie = Inv().ReturnInventorySlotByItemCode(42);
    ASSERT_NE(pie, nullptr);
    pie->SelectItem();
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_food.png", 5)));
}

TEST_F(InventoryScreenshot, TheSecondPageTheChooserAndTheInfoPanel) {
    for (int i = 0; i < 22; ++i) Add(350);
    for (int i = 0; i < 3; ++i) {
        Inv().SwapItem(11 + i, 4 + i, game::InventoryLayout::kFirstPotionSlot + i);
    }
    Add(10, 6);  // onto the bag, the rows being taken
    Frames(360);
    Inv().OpenInventory();
    Frames(40);
    Inv().EnableSpecificInventoryTab(1);
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_page2.png", 5)));

    Inv().EnableSpecificInventoryTab(0);
    game::InventorySlot* potions = nullptr;
    for (const auto& ref : Inv().bagSlots) {
        if (ref->itemCode == 10) potions = ref.Get();
    }
    ASSERT_NE(potions, nullptr);
    potions->SelectItem();
    Inv().EquipItem(-1);
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_chooser.png", 5)));

    Inv().DeactivateQuickSwapImages();
    SceneObject* info = runtime->Scenes().Find("InventoryInfoButton");
    ASSERT_NE(info, nullptr);
    info->GetComponent<game::InfoButton>()->ClickButton();
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_info.png", 5)));
}
