#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/items/ItemDef.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class InventoryManager;
class InventorySlot;

/// An item lying in the world (placed in the scene, dropped from the bag or spawned as loot):
/// it bobs up and down until the character touches it, and then goes into the inventory. Its
/// record fields are the catalogue entry's (ItemDef).
///
/// Every source of items places them through AddNewOrExistingItem: world pick-ups through the
/// member form, catalogue records (crafting, fishing, cooking, vendors, the chest, the starting
/// kit) through the static form. It decides the slot (the potion and food rows first for
/// consumables, the worn slot for equipment the character can wear, else the bag), stacks up
/// to the item's `itemStackQuantity`, charges a purchase, plays the pick-up sound, shows the
/// pick-up alerts and saves the inventory. A full inventory shows "Alerts.InventoryIsFull" and
/// changes nothing.
class Item : public engine::Component, public ItemDef {
public:
    /// The object's own sprite renderer (set when it starts).
    engine::ObjectRef<engine::SpriteRenderer> itemImage;
    /// The coin magnet is pulling this object (no bob meanwhile).
    bool IsMovingToMagnet = false;
    /// Id of the running bob tween; 0 for none.
    int idleTweenId = 0;

    /// Takes its sprite renderer and starts bobbing unless the magnet has it.
    void Start() override;
    /// The character ("Player"-tagged collider) touching it picks it up.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Puts one unit of this world item into the inventory (see the class comment). The type
    /// and name are what slots are matched by; `itemValue` is carried for the caller's
    /// convenience (a purchase is charged from the record's own value). Returns whether the
    /// unit was placed. Unless `isFishingItem`, the object is destroyed once placed.
    bool AddNewOrExistingItem(ItemType itemType, const std::string& itemName, bool isVendorItem, int itemValue,
                              bool isFishingItem, bool isChestStorageItem);
    /// The same for a catalogue record; `worldItem`, when given, is the object it lies on.
    static bool AddNewOrExistingItem(const ItemDef& item, bool isVendorItem, bool isFishingItem,
                                     bool isChestStorageItem, Item* worldItem = nullptr);

    /// Cancels the running bob, then bobs 0.2 units up from the current height and back, each
    /// way over 2.2 to 2.6 s (in-out sine), without end.
    void IdleMovement();
    void StopIdleMovement();
    /// Hands the object to the coin magnet (no bob), or takes it back (bob again).
    void MoveTowardsMagnet();
    void StopMoving();

    int ItemItemValue() const { return itemValue; }
    ItemRarity ItemItemRarity() const { return itemRarity; }
    ItemType ItemItemType() const { return itemType; }
    const std::string& ItemItemName() const { return itemName; }
    const std::string& ItemItemDescription() const { return itemDescription; }
    int ItemItemAttackPower() const { return attackPower; }
    int ItemItemAttackSpeed() const { return attackSpeed; }
    int ItemItemArmorAmount() const { return armorAmount; }
    int ItemItemHP() const { return itemHP; }

    /// The price a vendor charges for `item` now (talent and buy-price bonus applied).
    static int ReturnPurchasePrice(const ItemDef& item);
};

}  // namespace game
