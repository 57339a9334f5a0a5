// The storage chest and the smith's furnace drawn by the real renderer: the chest's panel open
// beside the bag, and the repair panel with its price.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "game/items/ChestStorageObject.h"
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/upkeep/RepairItems.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

// Seeds a saved game with bag items, chest items and a durability value, then pictures the chest's
// panel and the furnace's repair panel through the real renderer. Each test finds the object in
// the scene, stands the character below it, opens the panel by a direct call and takes a picture.
// The chest comes first and is closed again before the furnace's turn, because both share one
// screen. The Thai fixture plays the same save in another language. The checks prove that a
// picture file was written, not what it shows.
class ChestAndRepairScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        using game::InventoryLayout::kFirstBagSlot;
        // An item code and its quantity lie under separate keys, so each filled slot takes a pair
        // of writes: here six of item 10, then one of item 100 in the next slot.
        save.SetInt(game::SaveKeys::SlotNum(kFirstBagSlot), 10);
        save.SetInt(game::SaveKeys::SlotNumQuantity(kFirstBagSlot), 6);
        save.SetInt(game::SaveKeys::SlotNum(kFirstBagSlot + 1), 100);
        save.SetInt(game::SaveKeys::SlotNumQuantity(kFirstBagSlot + 1), 1);
        save.SetInt(game::SaveKeys::ChestSlotNum(0), 8000);
        save.SetInt(game::SaveKeys::ChestSlotNumQuantity(0), 12);
        save.SetInt(game::SaveKeys::ChestSlotNum(1), 30);
        save.SetInt(game::SaveKeys::ChestSlotNumQuantity(1), 20);
        save.SetInt(game::SaveKeys::ChestSlotNum(2), 200);
        save.SetInt(game::SaveKeys::ChestSlotNumQuantity(2), 1);
        save.SetInt(game::SaveKeys::kDurabilityAmount, 73);
    }

    /// Shoot, and no later frame overwrites the shot.
    bool ShootOnce(const std::string& name, int frames) {
        const bool written = std::filesystem::exists(Shoot(name, frames));
        // The empty path ends the request. StandBelow alone runs ten more frames for the next
        // object, and they must not be drawn to this name.
        app->SetScreenshot("", {});
        return written;
    }

    /// Puts the character just below a thing in the world and lets the physics notice.
    void StandBelow(const SceneObject& thing) {
        const Vec3 at = thing.transform().Position();
        // The physics body is moved, not the transform. A thing at (3, 5) puts the character at
        // (3, 4.3).
        game::PlayerMovement::instance->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 0.7f});
        Frames(10);
    }
};

class ThaiChestAndRepairScreenshot : public ChestAndRepairScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        // The shared items go in first, so that both languages picture the same bag and chest.
        ChestAndRepairScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

}  // namespace

TEST_F(ThaiChestAndRepairScreenshot, TheChestAndTheRepairPanelInThai) {
    auto* chest = runtime->Scenes().FindObjectOfType<game::ChestStorageObject>(true);
    ASSERT_NE(chest, nullptr);
    StandBelow(chest->sceneObject());
    chest->OpenChestStorage();
    EXPECT_TRUE(ShootOnce("chest_open_thai.png", 40));
    chest->CloseChestStorageTab();
    // The bag is closed by a call of its own, after the chest's panel, so that neither is left in
    // the repair picture.
    game::InventoryManager::instance->CloseInventory();

    auto* furnace = runtime->Scenes().FindObjectOfType<game::RepairItems>(true);
    ASSERT_NE(furnace, nullptr);
    StandBelow(furnace->sceneObject());
    furnace->EnableRepairTab();
    EXPECT_TRUE(ShootOnce("repair_panel_thai.png", 40));
}

TEST_F(ChestAndRepairScreenshot, TheChestBesideTheBagAndTheRepairPanel) {
    auto* chest = runtime->Scenes().FindObjectOfType<game::ChestStorageObject>(true);
    ASSERT_NE(chest, nullptr);
    StandBelow(chest->sceneObject());
    chest->OpenChestStorage();
    EXPECT_TRUE(ShootOnce("chest_open.png", 40));
    chest->CloseChestStorageTab();
    game::InventoryManager::instance->CloseInventory();

    auto* furnace = runtime->Scenes().FindObjectOfType<game::RepairItems>(true);
    ASSERT_NE(furnace, nullptr);
    StandBelow(furnace->sceneObject());
    // Taken before the panel opens, while the character merely stands near the furnace.
    EXPECT_TRUE(ShootOnce("furnace_bubble.png", 30));
    furnace->EnableRepairTab();
    EXPECT_TRUE(ShootOnce("repair_panel.png", 40));
}
