/*
 * Keeps one slot's own copy of an item's data, draws it, and turns clicks and drags into calls on
 * InventoryManager. Changes to the contents end in RefreshDisplay, so picture and number follow
 * the data. The slot holds no drag state of its own: the active flag and dragged slot live in the
 * manager, and the handlers check them before acting. A drag begins by recording this slot there,
 * moves the shared picture, and on release hands the decision to CheckForInventorySwap.
 */
#include "game/items/InventorySlot.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/DragItemObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDef.h"

using namespace engine;

namespace game {

InventoryManager* InventorySlot::Manager() { return InventoryManager::instance.Get(); }

void InventorySlot::Start() {
    // A slot that starts without items drops any sprite or rarity it was set up with, so it draws
    // as blank.
    if (itemQuantity == 0) {
        itemSprite = nullptr;
        itemRarity = ItemRarity::None;
    }
    RefreshDisplay();
    ShowHighlight(false);
}

// itemType is not reset, so the type of an empty slot must not be relied on. isEmpty and the
// quantity tell whether the slot is filled, and the slot's inventoryType stays too.
void InventorySlot::ResetItemSettings() {
    isEmpty = true;
    itemSprite = nullptr;
    itemName.clear();
    itemDescription.clear();
    itemQuantity = 0;
    isSelected = false;
    itemRarity = ItemRarity::None;
    itemValue = 0;
    itemCode = -1;
    levelReq = 0;
    itemHP = 0;
    bonusValue = 0;
    bonusDuration = 0;
    attackPower = 0;
    attackSpeed = 0;
    armorAmount = 0;
    consumableBonusType = ConsumableBonusType::None;
    itemNameKey.clear();
    itemDescriptionKey.clear();
    isCookableFish = false;
    isFarmingTool = false;
    isFarmingSeeds = false;
    ShowHighlight(false);
    RefreshDisplay();
}

// A field added to ItemDef has to be copied here, in CopyFrom and cleared in ResetItemSettings, or
// it is lost or left over when items move.
void InventorySlot::FillFromItem(const ItemDef& item, int quantity) {
    itemValue = item.itemValue;
    itemSprite = item.itemSprite;
    itemName = item.itemName;
    itemDescription = item.itemDescription;
    itemType = item.itemType;
    itemRarity = item.itemRarity;
    itemHP = item.itemHP;
    attackPower = item.attackPower;
    attackSpeed = item.attackSpeed;
    armorAmount = item.armorAmount;
    itemCode = item.itemCode;
    consumableBonusType = item.consumableBonusType;
    bonusValue = item.bonusValue;
    bonusDuration = item.bonusDuration;
    levelReq = item.levelReq;
    itemNameKey = item.localNameKey;
    itemDescriptionKey = item.localDescKey;
    isCookableFish = item.isCookableFish;
    isFarmingTool = item.isFarmingTool;
    isFarmingSeeds = item.isFarmingSeeds;
    itemQuantity = quantity;
    isEmpty = false;
    ShowHighlight(false);
    RefreshDisplay();
}

// The source keeps its contents and only loses its highlight, so the caller must empty or reduce
// it afterwards. The slot's number and selected flag are not copied, as they belong to the place
// and not the item.
void InventorySlot::CopyFrom(InventorySlot& source) {
    itemSprite = source.itemSprite;
    itemName = source.itemName;
    itemDescription = source.itemDescription;
    itemQuantity = source.itemQuantity;
    itemHP = source.itemHP;
    attackPower = source.attackPower;
    attackSpeed = source.attackSpeed;
    armorAmount = source.armorAmount;
    itemType = source.itemType;
    itemValue = source.itemValue;
    itemCode = source.itemCode;
    itemRarity = source.itemRarity;
    levelReq = source.levelReq;
    consumableBonusType = source.consumableBonusType;
    bonusValue = source.bonusValue;
    bonusDuration = source.bonusDuration;
    inventoryType = source.inventoryType;
    itemNameKey = source.itemNameKey;
    itemDescriptionKey = source.itemDescriptionKey;
    isCookableFish = source.isCookableFish;
    isFarmingTool = source.isFarmingTool;
    isFarmingSeeds = source.isFarmingSeeds;
    isEmpty = false;
    source.ShowHighlight(false);
    RefreshDisplay();
}

// isEmpty is not touched, so setting 0 hides the number but leaves the picture; ResetItemSettings
// is the way to empty a slot.
void InventorySlot::SetQuantity(int quantity) {
    itemQuantity = quantity;
    RefreshDisplay();
}

void InventorySlot::ShowHighlight(bool visible) {
    if (UIImage* highlight = selectedImage.Get()) highlight->SetEnabled(visible);
}

void InventorySlot::RefreshDisplay() {
    if (UIImage* image = itemImage.Get()) image->sprite = itemSprite && !isEmpty ? itemSprite : blankImage;
    if (Text* text = itemQuantityText.Get()) {
        // Equipment never stacks, so its slots show no number.
        const bool equipment = itemType == ItemType::MeleeWeapon || itemType == ItemType::RangeWeapon ||
                               itemType == ItemType::Armor;
        text->text = itemQuantity > 0 && !isEmpty && !equipment ? std::to_string(itemQuantity) : std::string();
    }
}

void InventorySlot::SelectItem() {
    InventoryManager* manager = Manager();
    if (!manager) return;
    manager->ResetSelectedItemsChestAndInventory();
    // The inventory is recorded before the empty test, so clicking an empty slot clears the old
    // selection and notes where the click was, but selects nothing.
    manager->selectedSlotType = inventoryType;
    if (!HoldsItem()) return;

    const std::vector<ObjectRef<InventorySlot>>* sameInventory = &manager->allInventorySlots;
    if (inventoryType == InventoryType::ChestStorage) {
        if (ChestStorageManager* chest = ChestStorageManager::instance.Get())
            sameInventory = &chest->inventorySlotsChestArr;
    }
    for (const ObjectRef<InventorySlot>& other : *sameInventory) {
        if (InventorySlot* slot = other.Get(); slot && slot != this) slot->ShowHighlight(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    isSelected = true;
    ShowHighlight(true);
    // The number alone is ambiguous between bag and chest; it is read together with
    // selectedSlotType set above.
    manager->selectedSlotNum = slotNumber;
    manager->ShowSlotInInspectPanel(*this);
}

// ---- Drag and drop -------------------------------------------------------------------------

void InventorySlot::OnBeginDrag(PointerEventData& eventData) {
    InventoryManager* manager = Manager();
    // isDragActive keeps a second drag from replacing the one under way.
    if (!manager || !isDragable || manager->isDragActive || !HoldsItem()) return;
    if (InventoryManager::IsControllerEnabled()) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
    manager->DragEnabled();
    manager->InitDragItemInfo(*this);
    manager->MoveDragItem(eventData.position);
}

void InventorySlot::OnDrag(PointerEventData& eventData) {
    InventoryManager* manager = Manager();
    if (!manager || !manager->isDragActive || manager->draggedInventorySlotRef.Get() != this) return;
    manager->MoveDragItem(eventData.position);
}

void InventorySlot::OnEndDrag(PointerEventData& eventData) {
    InventoryManager* manager = Manager();
    if (!manager || !manager->isDragActive || manager->draggedInventorySlotRef.Get() != this) return;
    // The position is updated once more so that the drop is judged by where the pointer was
    // released, not by the last OnDrag.
    manager->MoveDragItem(eventData.position);
    manager->CheckForInventorySwap();
}

}  // namespace game
