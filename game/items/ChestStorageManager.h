#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

class InventorySlot;

/// The storage chest at home: a second set of slots, shown in pages of the chest panel beside
/// the bag. The player moves one unit at a time between bag and chest (the bag's half of the
/// move is InventoryManager::MoveItemFromBagToChestStorage). A chest slot holds at most
/// kChestStackLimit units of one code, and equipment never stacks in it. At start it loads the
/// saved chest; every move stores bag and chest together. Found on "_ChestStorageManager".
class ChestStorageManager : public engine::Component {
public:
    static engine::ObjectRef<ChestStorageManager> instance;
    static constexpr const char* kHostName = "_ChestStorageManager";
    /// The most units of one code a chest slot takes.
    static constexpr int kChestStackLimit = 20;

    /// The chest slots; a chest slot's slotNumber is its index here.
    std::vector<engine::ObjectRef<InventorySlot>> inventorySlotsChestArr;

    // ---- Panel (scene data) ------------------------------------------------------------
    /// The chest panel.
    engine::ObjectRef<engine::SceneObject> chestStorageTab;
    /// The page title.
    engine::ObjectRef<engine::Text> chestTabNumText;
    /// The chest's pages.
    std::vector<engine::ObjectRef<engine::SceneObject>> chestSlotsTabsArr;
    /// The page buttons: the first child an image coloured by selection, the second child an
    /// image showing a chest picture.
    std::vector<engine::ObjectRef<engine::SceneObject>> pickChestTabButtons;
    engine::Color pickedColor = engine::Color::White();
    engine::Color emptyColor = engine::Color::White();
    /// Chest pictures of the shown page and of the others (atlas-owned).
    const engine::Sprite* pickedChest = nullptr;
    const engine::Sprite* unpickedChest = nullptr;
    /// The part of the inventory panel the chest panel lies over; hidden while the chest panel
    /// shows, so that the d-pad only reaches what can be seen.
    engine::ObjectRef<engine::SceneObject> coveredInventoryGO;

    void Awake() override;
    /// Loads the saved chest, then hides every page.
    void Start() override;

    // ---- Queries -----------------------------------------------------------------------
    /// Some chest slot holds the code.
    bool isItemExistOnChestStorage(int itemCode) const;
    /// Units of the code in the whole chest.
    int ReturnItemQuantityByItemCode(int itemCode) const;
    /// Some chest slot with the code holds fewer than kChestStackLimit.
    bool IsStackAvailableForItem(int itemCode) const;
    /// The first chest slot with the code holding fewer than kChestStackLimit, or nullptr.
    InventorySlot* ReturnInventorySlotForStackItem(int itemCode) const;
    /// The first chest slot with the code holding fewer than the inventory's stack limit, or
    /// nullptr (kChestStackLimit without an inventory).
    InventorySlot* returnInventorySlotByItemCode(int itemCode) const;
    bool isFreeChestStorageSlotExist() const;
    /// The first empty chest slot, or nullptr.
    InventorySlot* returnFreeChestStorageSlot() const;
    /// The slotNumber of the first empty chest slot, or -1.
    int returnFreeSlotNumInChestStorage() const;
    /// True while the slot holds fewer than kChestStackLimit (there is room, despite the name).
    static bool isStackFull(const InventorySlot& slot);
    /// The chest slot numbered `slotNum`, or nullptr.
    InventorySlot* ChestSlotAt(int slotNum) const;

    // ---- Changes -----------------------------------------------------------------------
    /// Takes `amount` units from a chest slot (the bag took them); at 0 or below the slot is
    /// emptied. Saves the chest.
    void ReduceItemAmount(InventorySlot& slot, int amount);
    /// Puts one unit of the bag slot's item into the chest slot: the item's fields (not the
    /// three item flags, which come back from the catalogue when the item returns), and one
    /// more unit. The bag slot is not changed.
    static void EquipItemFromBagToChestStorage(InventorySlot& chestSlot, const InventorySlot& bagSlot);
    /// Moves one unit of the selected chest slot into the inventory through the placing path.
    /// With a full inventory nothing moves and "Alerts.InventoryIsFull" shows. The last unit
    /// clears the selection and the inspect panel. Stores bag and chest as one write.
    void MoveItemFromChestStorageToInventory();

    // ---- Panel -------------------------------------------------------------------------
    void DisableAllChestTabs();
    /// Shows page `chestNum` and marks its button; the title reads "Tab: chestNum + 1".
    void EnableSpecificChestStorageTab(int chestNum);
    /// Shows the panel over the part of the inventory it covers.
    void ShowChestStorageTab();
    /// Hides the panel and gives the covered part of the inventory back.
    void CloseChestStorageTab();
    /// The panel is showing (inside an open inventory).
    bool IsChestStorageTabShowing() const;

    // ---- Saved state ---------------------------------------------------------------------
    /// Fills each chest slot from its saved code and quantity, by the inventory's rules: code -1,
    /// a quantity of 0 or less, or a code the catalogue does not know leaves the slot empty.
    void LoadChestStorageData();
    /// Writes every chest slot as the inventory writes its slots, under the chest's keys
    /// ("slotNumChestStorage" i, "slotNumQuantityChestStorage" i). Runs on each move between
    /// bag and chest.
    void SaveChestStorageData();
    /// New game: -1 and 0 for every chest slot.
    void ResetChestStorageData();
};

}  // namespace game
