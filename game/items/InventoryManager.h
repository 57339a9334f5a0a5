#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/core/Enums.h"
#include "game/items/ItemsListSO.h"
#include "game/items/ItemsPrefabsSO.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class InventorySlot;

/// The player's inventory: three potion and three food slots (the quick-use stock), the three
/// equipment slots (melee weapon, range weapon, armour) and the bag, shown in pages of the
/// inventory panel. Every slot is listed once in `allInventorySlots`; a slot's number is its
/// index there, and quick slots, the saved game and the panel's selection use that number.
/// It also holds the catalogue and the resource counters. Found on "_InventoryManager".
///
/// Queries have no side effects. Changes show their refusals as world alerts and change
/// nothing then; every change of the slots ends with SaveInventory. The player's
/// actions (equip, unequip, use, sell, drop, destroy) act on the slot numbered
/// `selectedSlotNum`. The panel half of the class (open and close, pages, the inspect panel,
/// the quick-swap chooser, drag and drop) is in InventoryManagerPanel.cpp.
class InventoryManager : public engine::Component {
public:
    static engine::ObjectRef<InventoryManager> instance;
    static constexpr const char* kHostName = "_InventoryManager";

    // ---- Slots (scene data) ------------------------------------------------------------
    std::vector<engine::ObjectRef<InventorySlot>> potionsSlots;
    std::vector<engine::ObjectRef<InventorySlot>> foodSlots;
    /// Every slot, in slotNumber order; the saved game keys slot i by its index here.
    std::vector<engine::ObjectRef<InventorySlot>> allInventorySlots;
    engine::ObjectRef<InventorySlot> meleeWeaponSlot;
    engine::ObjectRef<InventorySlot> rangeWeaponSlot;
    engine::ObjectRef<InventorySlot> armorSlot;
    /// The bag, in bag order (page by page).
    std::vector<engine::ObjectRef<InventorySlot>> bagSlots;

    // ---- Catalogue ---------------------------------------------------------------------
    ItemsListSO itemsListSO;
    ItemsPrefabsSO itemsPrefabsSO;
    /// The most units one slot holds when stacks are moved between slots.
    int maxStackAmount = 20;

    // ---- Panel (scene data) ------------------------------------------------------------
    /// The inventory panel; hidden at start.
    engine::ObjectRef<engine::SceneObject> inventoryParentGO;
    engine::ObjectRef<engine::Text> itemInspectName, itemInspectDescription, itemInspectRarityText, itemValueText;
    engine::ObjectRef<engine::Text> itemAPText, itemASText, itemArmorText, itemLevelReqText;
    engine::ObjectRef<engine::UIImage> itemInspectImage;
    engine::ObjectRef<engine::Text> woodAmountText, stoneAmountText, keysAmountText;
    /// The button that opens the inventory.
    engine::ObjectRef<engine::SceneObject> inventoryButtonGO;
    /// The blank picture (atlas-owned).
    const engine::Sprite* blankSprite = nullptr;
    /// slotNumber of the selected slot, -1 for none.
    int selectedSlotNum = -1;
    /// Resource counters (keysAmount is read by doors); only read from the store.
    int woodAmount = 0;
    int stoneAmount = 0;
    int keysAmount = 0;
    /// Statistics of the worn equipment.
    engine::ObjectRef<engine::Text> meleeWeaponAttackPower, meleeWeaponAttackSpeed, rangeWeaponAttackPower,
        rangeWeaponAttackSpeed, armorAmount;
    /// The destroy-confirmation panel.
    engine::ObjectRef<engine::SceneObject> destoryItemUITab;
    /// The quick-swap chooser: three pictures with their quantities and backgrounds, the
    /// chooser's background, and its holder (shown from the start; the rest toggles).
    std::vector<engine::ObjectRef<engine::UIImage>> quickSlotsImageArr;
    std::vector<engine::ObjectRef<engine::UIImage>> gameObjectbgImage;
    std::vector<engine::ObjectRef<engine::Text>> quickSlotsQuantityTextArr;
    engine::ObjectRef<engine::UIImage> quickSwapBgImage;
    engine::ObjectRef<engine::SceneObject> QuickSwapTabGO;
    /// Drag state: a drag is under way, the dragged picture (an image with a quantity text as
    /// its first child), the slot under it and the slot it came from.
    bool isDragActive = false;
    engine::ObjectRef<engine::SceneObject> dragItemGO;
    engine::ObjectRef<InventorySlot> lastCollidedInventorySlot;
    engine::ObjectRef<InventorySlot> draggedInventorySlotRef;
    /// Whether the selection is in the inventory or in chest storage.
    InventoryType selectedSlotType = InventoryType::MainInventory;
    /// The bag's pages and their buttons (the first child of a button has the coloured image).
    std::vector<engine::ObjectRef<engine::SceneObject>> inventoryTabsArr;
    std::vector<engine::ObjectRef<engine::SceneObject>> inventoryTabsButtons;
    engine::Color emptyColor = engine::Color::White();
    engine::Color pickedColor = engine::Color::White();
    /// The page title.
    engine::ObjectRef<engine::Text> tabText;
    /// World wood and stone pick-ups, spawned by trees and rocks.
    engine::ObjectTemplate woodPrefab;
    engine::ObjectTemplate stonePrefab;

    // ---- Lifecycle ---------------------------------------------------------------------
    void Awake() override;
    /// Shows the chooser's holder but not its pictures, hides the destroy panel and the
    /// panel, loads the saved slots and counters, shows the equipment statistics and clears
    /// the drag state.
    void Start() override;
    /// The I key (on release) and the gamepad's inventory action open the panel, or close it
    /// when it is open; not while a text field is being typed into nor under the splash.
    void Update() override;

    // ---- Catalogue lookups -------------------------------------------------------------
    /// The last catalogue entry with that code, or nullptr.
    const ItemDef* ReturnItemScriptByItemCode(int itemCode) const;
    /// Potion: the first entry of the potion list with that code; Food: of the food list;
    /// other types or no match: nullptr.
    const ItemDef* ReturnItemByConsumableType(int itemCodeRef, ItemType itemTypeRef) const;
    /// Diagnostic: logs "item found at position N" for each catalogue entry with the code.
    void FindIfItemExistsOnItemsListSO(int itemCode) const;

    // ---- Queries -----------------------------------------------------------------------
    /// Units of the code in the bag slots.
    int ReturnItemQuantityByItemCode(int itemCode) const;
    /// Units of the code in every slot.
    int ReturnItemQuantityByItemCodeInAllInventory(int itemCode) const;
    bool IsItemExistInBag(int itemCode) const;
    bool IsItemExistInAllInventory(int itemCode) const;
    /// One single bag slot holds at least `quantity` of the code.
    bool IsItemQuantityExistInBagSlot(int itemCode, int quantity) const;
    /// Some bag slot holds exactly one of the code.
    bool IsItemQtyOfOne(int itemCode) const;
    bool CheckIfEmptyBagSlotExist() const;
    /// The first empty bag slot, or nullptr.
    InventorySlot* ReturnEmptyBagSlot() const;
    /// The first slot with the code and a quantity above 0, or nullptr.
    InventorySlot* ReturnInventorySlotByItemCode(int itemCode) const;
    /// The first slot with that number and a quantity above 0, or nullptr.
    InventorySlot* ReturnInventorySlotBySlotNum(int slotNum) const;
    /// Whether one more unit of the item would fit (the coin magnet asks before pulling).
    bool IsFreeSlotAvailableByItemCode(const ItemDef& item) const;
    /// The character's level is at least `levelReq`.
    bool IsItemIsAtPlayerLevel(int levelReq) const;
    /// Some slot of allInventorySlots is selected.
    bool isSelectedSlot() const;
    /// The inventory panel is the open tab.
    bool isInventoryTab() const;
    /// The slot numbered `slotNum` in allInventorySlots, or nullptr.
    InventorySlot* SlotAt(int slotNum) const;
    /// The character's level (1 without an XP manager).
    static int ReturnPlayerLevel();
    /// A gamepad drives the game (no dragging then).
    static bool IsControllerEnabled();

    // ---- Changes called by other features ----------------------------------------------
    /// Takes `amount` units from the slot and refreshes its text; unless `reducedForQuest`,
    /// plays the buy-or-sell sound. At 0 or below the slot is emptied and the inspect panel
    /// cleared. Saves the inventory.
    void ReduceItemAmount(InventorySlot& slot, int amount, bool reducedForQuest = false);
    /// Takes `quantity` units of the code from the slots in order, silently.
    void ReduceItemQuantityInInventoryBag(int itemCode, int quantity);
    /// Refresh or clear the chosen quick food (potion) after a change of its slot.
    void UpdateSelectedFoodQuickSlot();
    void UpdateSelectedPotionQuickSlot();
    /// Empties a bag slot to the blank picture, keeping its armour value and highlight.
    void ResetBagItem(InventorySlot& slot);
    /// `target` takes `source`'s item and quantity (see InventorySlot::CopyFrom).
    void EquipItemFromBagToInventory(InventorySlot& target, InventorySlot& source);
    /// Fills the selected slot from the catalogue with the code and quantity (nothing when the
    /// code is unknown).
    void EquipItemFromInventoryToBag(int itemCode, int itemQuantity);
    /// Fills slot `SlotNum` from the catalogue (nothing when the code is unknown).
    void SwapItem(int itemCode, int itemQuantity, int SlotNum);
    /// The quick food or potion button: the slot numbered `slotNum` becomes the selection, is
    /// used as the panel's use button uses it, and the inventory is stored at once (using alone
    /// does not store).
    void UseQuickSlotItem(int slotNum);

    // ---- Loading and display -----------------------------------------------------------
    /// Fills each slot from its saved code and quantity. A slot saved with code -1 or a
    /// quantity of 0 or less is skipped, and so is one whose code the catalogue does not know.
    void SetInventoryItemsData();
    /// Puts a saved item into `slot` with the saved quantity, without sound, alert or save.
    /// Returns false, leaving the slot as it was, when the code is not in the catalogue.
    bool AddNewSavedItem(InventorySlot& slot, int itemCode, int itemQuantity) const;
    /// Reads "stoneAmount", "woodAmount" and "keysAmount" (absent: 0) and shows them.
    void SetResourcesData();
    /// Shows the worn equipment's statistics.
    void InitializePlayerStatsByWeapon();
    /// Whether a saved code is kept when the inventory loads: the code is in the catalogue (any
    /// code from 0 up while the catalogue is empty).
    bool IsKnownItemCode(int itemCode) const;
    /// Places `quantity` units of a catalogue item through the one placing path, as an
    /// acquisition that is not a world object (crafting, rewards, the starting kit). Returns
    /// the units placed; an unknown code places none.
    int AddItemByCode(int itemCode, int quantity);

    // ---- Player actions on the selected slot -------------------------------------------
    /// `slotNum` -1 from the panel's button; 0 to 2 from the quick-swap chooser.
    void EquipItem(int slotNum);
    void UnEquipItem();
    void UseItem();
    void SellItem();
    void DropItem();
    void OpenDestroyItemTab();
    void CloseDestroyItemTab();
    void DestrotItem();

    /// Moves one unit of the selected bag slot into the storage chest: onto the first chest
    /// stack of the code with room (potions, food, materials), else into the first empty chest
    /// slot; with no room nothing moves and nothing is said. The last unit clears the selection.
    /// Stores bag and chest as one write (InventoryManagerChest.cpp).
    void MoveItemFromBagToChestStorage();

    // ---- Panel (InventoryManagerPanel.cpp) ---------------------------------------------
    void OpenInventory();
    void CloseInventory();
    /// Opens the panel, or closes it when it is open (the I key and the inventory button).
    void ToggleInventory();
    void EnableSpecificInventoryTab(int chestNum);
    void DisableAllInventoryTabs();
    /// Clear the selection in the inventory, in chest storage, or both (highlights off,
    /// selectedSlotNum -1).
    void ResetSelectedItem();
    void ResetAllChestSelectedItem();
    void ResetSelectedItemsChestAndInventory();
    /// Every inspect text empty and the blank picture.
    void ResetDescription();
    void ResetDescriptionBeforeClickingGemSlot();
    /// Shows a slot in the inspect panel: picture, name, description, statistics by kind, the
    /// price (and the stack's worth) and the rarity in its colour.
    void ShowSlotInInspectPanel(InventorySlot& slot);
    static std::string ReturnConsumableBonusTypeName(ConsumableBonusType type, int bonusValue, int bonusDuration);
    static std::string ReturnLocalizeRarityText(ItemRarity rarity);
    static std::string ReturnLocalizeItemTypeText(ItemType type);
    /// The colour of a rarity; nullopt for a value outside the enumeration.
    static std::optional<engine::Color> ReturnRarityColor(ItemRarity rarity);
    /// Colours the rarity text and `image` by the rarity.
    void ChangeRarityTextAndImageColor(ItemRarity rarity, engine::UIImage* image);
    void ActivateQuickSwapImages();
    void DeactivateQuickSwapImages();
    void InitializeQuickSlotsInfoPotions();
    void InitializeQuickSlotsInfoFood();
    /// Drag and drop between slots.
    void InitDragItemInfo(InventorySlot& slot);
    void DragEnabled();
    void DragDisabled();
    bool ReturnIsDragEnabled() const { return isDragActive; }
    /// The drop: moves, merges or swaps the dragged stack with the slot under the picture.
    void CheckForInventorySwap();
    void UpdateLastColliderInventorySlot(InventorySlot& slot);
    void ClearLastColliderInventorySlot();
    /// Moves the dragged picture to a window-pixel point.
    void MoveDragItem(engine::Vec2 screenPoint);
    /// Whether a slot's row takes items of this kind: the bag any, the potion and food rows
    /// their own kind, each equipment slot its kind.
    bool AcceptsItemType(const InventorySlot& slot, ItemType type) const;

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every slot's item code and quantity ("slotNum" i, "slotNumQuantity" i), an empty
    /// slot or one without units as -1 and 0. Runs after every change of the slots.
    void SaveInventory() const;
    /// New game: -1 and 0 for every slot.
    void ResetInventoryData();

private:
    void Save() const;
    void PopSound() const;
    void ClickSound() const;
    void WorldAlert(const std::string& key) const;
    void ShowQuickSwapImages(bool visible);
    void FillQuickSlotsInfo(const std::vector<engine::ObjectRef<InventorySlot>>& slots);
    void UseHealingItem(InventorySlot& slot);
    void UseConsumableItem(InventorySlot& slot);
    void TakeOneUsedUnit(InventorySlot& slot);
    void ProcessItemToDrop(int itemCode);
    void AddCoins(int amount) const;
    /// The chosen quick potion or food slot number, or -1 (no skills manager).
    int SelectedQuickSlotNum(ItemType type) const;
    void RefreshOrResetQuickSlot(InventorySlot& slot);
};

}  // namespace game
