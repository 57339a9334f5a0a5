#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/Enums.h"

namespace engine {
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class ChestStorageManager;
class InventoryManager;
struct ItemDef;

/// One slot of the bag, the equipment, the potion and food rows or the storage chest: the item
/// it holds (its fields copied from the catalogue), how many, and its picture in the panel. A
/// slot is addressed by `slotNumber`, its index in InventoryManager::allInventorySlots (or in
/// the chest's array). The slot's button selects it; the pointer drags its stack to another slot.
///
/// The data fields are the truth; every operation that changes them here refreshes the
/// picture, the quantity text and the highlight. A slot without interface objects (set up by
/// code alone) works the same, it just shows nothing.
class InventorySlot : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    /// Index of the slot in InventoryManager::allInventorySlots, or in the chest's array.
    int slotNumber = 0;
    InventoryType inventoryType = InventoryType::MainInventory;
    /// The slot may start a drag.
    bool isDragable = false;
    /// Potion, food and equipment slots: UnEquipItem applies.
    bool isUnequipable = false;
    /// Shows the quantity; empty when the slot is empty.
    engine::ObjectRef<engine::Text> itemQuantityText;
    /// Highlight shown while the slot is selected (also tinted by the item's rarity).
    engine::ObjectRef<engine::UIImage> selectedImage;
    /// Units held; 0 when empty.
    int itemQuantity = 0;
    std::string itemName;
    std::string itemDescription;
    int itemHP = 0;
    bool isEmpty = true;
    /// Shows the item's sprite, or the blank sprite.
    engine::ObjectRef<engine::UIImage> itemImage;
    /// The item's sprite (atlas-owned), null when empty.
    const engine::Sprite* itemSprite = nullptr;
    ItemType itemType = ItemType::Material;
    /// The blank picture of this slot (the transparent icon); atlas-owned.
    const engine::Sprite* blankImage = nullptr;
    int itemValue = 0;
    /// Item code; -1 when empty.
    int itemCode = -1;
    ItemRarity itemRarity = ItemRarity::None;
    int levelReq = 0;
    bool isSelected = false;
    bool isBagSlot = false;
    int attackPower = 0;
    int attackSpeed = 0;
    int armorAmount = 0;
    ConsumableBonusType consumableBonusType = ConsumableBonusType::None;
    int bonusValue = 0;
    int bonusDuration = 0;
    std::string itemNameKey;
    std::string itemDescriptionKey;
    bool isCookableFish = false;
    bool isFarmingTool = false;
    bool isFarmingSeeds = false;

    /// Finds the two managers; an empty slot shows the blank picture, rarity None and no
    /// quantity; the highlight goes off.
    void Start() override;

    /// Holds an item: a code other than -1, a quantity above 0 and not marked empty.
    bool HoldsItem() const { return itemCode != -1 && itemQuantity > 0 && !isEmpty; }

    /// Empties the slot: blank picture, no name, description, keys or flags, quantity 0 with an
    /// empty text, highlight off, rarity None, value, code -1, every statistic 0, bonus None.
    void ResetItemSettings();
    /// Fills the slot from a catalogue item with `quantity` units: every field of the item,
    /// the slot not empty, its highlight off.
    void FillFromItem(const ItemDef& item, int quantity);
    /// Takes `source`'s item, quantity and inventory type; the source's highlight goes off and
    /// the source is otherwise unchanged.
    void CopyFrom(InventorySlot& source);
    /// Sets the quantity and its text (empty at 0 or below).
    void SetQuantity(int quantity);
    /// Shows or hides the highlight.
    void ShowHighlight(bool visible);
    /// Shows the current fields: picture, quantity text.
    void RefreshDisplay();

    /// The slot's button: selects it and shows it in the inspect panel (an empty slot only
    /// clears the selection).
    void SelectItem();

    // Pointer drag events (the panel moves stacks between slots; see InventoryManager).
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    InventoryManager* Manager();
};

}  // namespace game
