/*
 * Keeps the chest's slots and the key-value store in step. At start, the stored code and quantity
 * of each index are read and handed to the inventory manager, which fills the slot. Taking units
 * out changes the slot first and then writes the whole chest back under the same indices. The
 * order of inventorySlotsChestArr is therefore part of the save format.
 */
#include "game/items/ChestStorageManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"

using namespace engine;

namespace game {

ObjectRef<ChestStorageManager> ChestStorageManager::instance;

void ChestStorageManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ChestStorageManager exists in the scene!");
}

void ChestStorageManager::Start() {
    LoadChestStorageData();
}

void ChestStorageManager::LoadChestStorageData() {
    KeyValueStore& store = Storage::Current();
    InventoryManager* inventory = InventoryManager::instance.Get();
    for (size_t i = 0; i < inventorySlotsChestArr.size(); ++i) {
        InventorySlot* slot = inventorySlotsChestArr[i].Get();
        if (!slot) continue;
        const int code = store.GetInt(SaveKeys::ChestSlotNum(static_cast<int>(i)));
        const int quantity = store.GetInt(SaveKeys::ChestSlotNumQuantity(static_cast<int>(i)));
        // An emptied slot is stored as -1 and 0. An integer key that was never written reads as 0,
        // so in a new store it is the quantity test, not the code test, that keeps item code 0 out
        // of the slot.
        if (code == -1 || quantity <= 0) continue;
        // The chest fills its slots through the inventory, which knows the catalogue; without
        // an inventory in the scene there is no catalogue to trust, so the slot stays empty.
        if (inventory) inventory->AddNewSavedItem(*slot, code, quantity);
    }
}

// Adds up stacks spread over several slots: 20 in one and 5 in another give 25, and no match gives
// 0.
int ChestStorageManager::ReturnItemQuantityByItemCode(int itemCode) const {
    int total = 0;
    for (const ObjectRef<InventorySlot>& ref : inventorySlotsChestArr) {
        if (const InventorySlot* slot = ref.Get();
            slot && slot->itemCode == itemCode && slot->itemQuantity > 0)
            total += slot->itemQuantity;
    }
    return total;
}

void ChestStorageManager::ReduceItemAmount(InventorySlot& slot, int amount) {
    slot.SetQuantity(slot.itemQuantity - amount);
    // Asking for more than the slot holds also ends here. The slot is emptied before the save, so
    // the old code is not written back with nothing behind it.
    if (slot.itemQuantity <= 0) slot.ResetItemSettings();
    SaveChestStorageData();
}

// ---- Saved state -------------------------------------------------------------------------

void ChestStorageManager::SaveChestStorageData() {
    SaveKeys::WriteGroup([this] {
        for (size_t i = 0; i < inventorySlotsChestArr.size(); ++i) {
            const InventorySlot* slot = inventorySlotsChestArr[i].Get();
            const int n = static_cast<int>(i);
            // An entry whose slot is gone is written as -1 and 0, the pair that loading skips, so
            // an earlier stack cannot come back under that index.
            SaveKeys::WriteSlot(SaveKeys::ChestSlotNum(n), SaveKeys::ChestSlotNumQuantity(n),
                                slot ? slot->itemCode : -1, slot ? slot->itemQuantity : 0);
        }
    });
}

// Only the store changes here; the slots in memory are left as they are.
void ChestStorageManager::ResetChestStorageData() {
    SaveKeys::WriteGroup([this] {
        for (size_t i = 0; i < inventorySlotsChestArr.size(); ++i) {
            const int n = static_cast<int>(i);
            SaveKeys::WriteSlot(SaveKeys::ChestSlotNum(n), SaveKeys::ChestSlotNumQuantity(n), -1, 0);
        }
    });
}

}  // namespace game
