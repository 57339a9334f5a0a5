#include "game/items/InventoryManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventorySlot.h"

using namespace engine;

namespace game {

ObjectRef<InventoryManager> InventoryManager::instance;

void InventoryManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one Inventory Manager exists in the scene!");
}

void InventoryManager::Start() {
    SetInventoryItemsData();
    SetResourcesData();
}

void InventoryManager::SetInventoryItemsData() {
    KeyValueStore& store = Storage::Current();
    for (size_t i = 0; i < allInventorySlots.size(); ++i) {
        InventorySlot* slot = allInventorySlots[i].Get();
        if (!slot) continue;
        const int code = store.GetInt(SaveKeys::SlotNum(static_cast<int>(i)));
        const int quantity = store.GetInt(SaveKeys::SlotNumQuantity(static_cast<int>(i)));
        if (code == -1 || quantity <= 0) continue;
        AddNewSavedItem(*slot, code, quantity);
    }
}

void InventoryManager::SetResourcesData() {
    KeyValueStore& store = Storage::Current();
    stoneAmount = store.GetInt(SaveKeys::kStoneAmount);
    woodAmount = store.GetInt(SaveKeys::kWoodAmount);
    keysAmount = store.GetInt(SaveKeys::kKeysAmount);
}

bool InventoryManager::AddNewSavedItem(InventorySlot& slot, int itemCode, int itemQuantity) const {
    if (!IsKnownItemCode(itemCode)) return false;
    slot.itemCode = itemCode;
    slot.itemQuantity = itemQuantity;
    slot.isEmpty = false;
    return true;
}

bool InventoryManager::IsKnownItemCode(int itemCode) const {
    return itemLookup ? itemLookup(itemCode) : itemCode >= 0;
}

}  // namespace game
