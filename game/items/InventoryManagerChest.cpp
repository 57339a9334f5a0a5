// The bag's half of moving items between the bag and the storage chest (the chest's half is in
// ChestStorageManager).

#include "game/core/SaveKeys.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/progression/PlayerStatsManager.h"

namespace game {
namespace {

bool StacksInChest(ItemType type) {
    return type == ItemType::Potion || type == ItemType::Food || type == ItemType::Material;
}

}  // namespace

void InventoryManager::MoveItemFromBagToChestStorage() {
    ChestStorageManager* chest = ChestStorageManager::instance.Get();
    if (!chest || selectedSlotNum == -1 || selectedSlotType != InventoryType::MainInventory) return;
    InventorySlot* slot = SlotAt(selectedSlotNum);
    if (!slot || slot->itemQuantity < 1) return;

    InventorySlot* target =
        StacksInChest(slot->itemType) ? chest->ReturnInventorySlotForStackItem(slot->itemCode) : nullptr;
    if (!target) target = chest->returnFreeChestStorageSlot();
    if (!target) return;

    // Both sides are stored in one write, so that a unit is never in both or neither.
    SaveKeys::WriteGroup([&] {
        ChestStorageManager::EquipItemFromBagToChestStorage(*target, *slot);
        ReduceItemAmount(*slot, 1, true);
        ClickSound();
        RefreshOrResetQuickSlot(*slot);
        if (!slot->isBagSlot) {
            // A worn item left its slot: the statistics no longer count it.
            InitializePlayerStatsByWeapon();
            if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
        }
        if (slot->itemQuantity <= 0) {
            ResetSelectedItemsChestAndInventory();
        } else if (slot->isSelected) {
            ShowSlotInInspectPanel(*slot);  // the stack's worth changed
        }
        SaveInventory();
        chest->SaveChestStorageData();
    });
}

}  // namespace game
