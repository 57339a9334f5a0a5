#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class InventorySlot;

/// The storage chest's slots. At start it loads the saved chest. Found on "_ChestStorageManager".
class ChestStorageManager : public engine::Component {
public:
    static engine::ObjectRef<ChestStorageManager> instance;
    static constexpr const char* kHostName = "_ChestStorageManager";

    /// The chest slots; a chest slot's slotNumber is its index here.
    std::vector<engine::ObjectRef<InventorySlot>> inventorySlotsChestArr;

    void Awake() override;
    void Start() override;

    /// Fills each chest slot from its saved code and quantity, by the inventory's rules: code -1,
    /// a quantity of 0 or less, or a code the catalogue does not know leaves the slot empty.
    void LoadChestStorageData();
    /// Takes `amount` units from a chest slot (the bag took them); at 0 or below the slot is
    /// emptied. Saves the chest.
    void ReduceItemAmount(InventorySlot& slot, int amount);
    /// Units of the code in the chest slots.
    int ReturnItemQuantityByItemCode(int itemCode) const;

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every chest slot as the inventory writes its slots, under the chest's keys
    /// ("slotNumChestStorage" i, "slotNumQuantityChestStorage" i). Runs on each move between
    /// bag and chest.
    void SaveChestStorageData();
    /// New game: -1 and 0 for every chest slot.
    void ResetChestStorageData();
};

}  // namespace game
