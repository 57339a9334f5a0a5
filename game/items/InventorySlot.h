#pragma once

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace game {

/// One slot of the bag, the equipment, the quick slots or the storage chest: the item it holds
/// and how many. The copied item fields, the display and the drag behaviour come with the
/// inventory itself; these are the fields the saved game reads and writes.
class InventorySlot : public engine::Component {
public:
    /// Index of the slot in InventoryManager::allInventorySlots, or in the chest's array.
    int slotNumber = 0;
    InventoryType inventoryType = InventoryType::MainInventory;
    /// Units held; 0 when empty.
    int itemQuantity = 0;
    bool isEmpty = true;
    /// Item code; -1 when empty.
    int itemCode = -1;
    bool isBagSlot = false;
};

}  // namespace game
