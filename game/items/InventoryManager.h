#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class InventorySlot;

/// The player's inventory: every slot (bag, equipment, potion and food slots) and the resource
/// counters. At start it loads the saved slots and counters. Found on "_InventoryManager".
class InventoryManager : public engine::Component {
public:
    static engine::ObjectRef<InventoryManager> instance;

    /// Answers whether an item code names an item of the catalogue. Until the catalogue is
    /// loaded into the game, every code from 0 up counts as known (see IsKnownItemCode).
    using ItemLookup = std::function<bool(int itemCode)>;

    /// Every slot, in slotNumber order; the saved game keys slot i by its index here.
    std::vector<engine::ObjectRef<InventorySlot>> allInventorySlots;
    /// Resource counters; the game only reads them from the store (no operation writes them).
    int woodAmount = 0;
    int stoneAmount = 0;
    int keysAmount = 0;
    /// Set before the manager starts to let the catalogue decide which saved codes are kept;
    /// empty: the default rule of IsKnownItemCode.
    ItemLookup itemLookup;

    void Awake() override;
    void Start() override;

    /// Fills each slot from its saved code and quantity. A slot saved with code -1 or a
    /// quantity of 0 or less is skipped, and so is one whose code the catalogue does not know.
    void SetInventoryItemsData();
    /// Reads "stoneAmount", "woodAmount" and "keysAmount" (absent: 0).
    void SetResourcesData();
    /// Puts a saved item into `slot` with the saved quantity, without sound, alert or save.
    /// Returns false, leaving the slot as it was, when the code is not in the catalogue.
    bool AddNewSavedItem(InventorySlot& slot, int itemCode, int itemQuantity) const;
    /// The catalogue test: `itemLookup` when set, else every code >= 0.
    bool IsKnownItemCode(int itemCode) const;
};

}  // namespace game
