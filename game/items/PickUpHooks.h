#pragma once

#include <functional>

#include "engine/app/EngineSystem.h"
#include "engine/app/Runtime.h"
#include "game/core/Enums.h"

namespace game {

/// How world pick-ups reach the inventory, for the current runtime: the inventory's placing
/// path and its room check. The inventory wires both when its manager starts; until then
/// PickUp and MagnetAttractor use the simple rules documented on them. Per runtime, so every
/// test game starts unwired.
class PickUpHooks : public engine::EngineSystem {
public:
    static PickUpHooks& Current() { return engine::Runtime::Current().System<PickUpHooks>(); }

    /// Item.AddNewOrExistingItem: places `quantity` of an item (stacking or in a free slot of
    /// its kind), with its sound, alerts and save. Returns false when it did not fit.
    std::function<bool(int itemCode, int quantity)> addNewOrExistingItem;
    /// InventoryManager.IsFreeSlotAvailableByItemCode: whether the bag has room for the item.
    std::function<bool(int itemCode)> isFreeSlotAvailableByItemCode;
};

}  // namespace game
