/*
 * Puts one unit of an item into the inventory, works out what a purchase costs, and runs the
 * bobbing and pick-up of items lying in the world. Both public entry points meet in AddOneUnit,
 * which passes the unit to Place; that picks a routine by item type, and the routine finds a slot.
 * For slot items, a fill function then writes the slot, lets IsVendorItem handle payment, sound,
 * alerts, chest stock and the world object, and saves last. Coins skip this chain and go to the
 * coin total. If no slot is found, no slot is written, nothing is charged and the world object
 * starts bobbing again.
 */
#include "game/items/Item.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/upkeep/ConsBonusesManager.h"

using namespace engine;

namespace game {
namespace {

constexpr float kBobHeight = 0.2f;

/// The three flags that say where an acquisition comes from.
struct Source {
    // A purchase ends after the charge; a fishing item keeps its world object; a chest item takes
    // one unit from the chest and shows no pick-up alert.
    bool isVendorItem = false;
    bool isFishingItem = false;
    bool isChestStorageItem = false;
};

InventoryManager* FindInventory() { return InventoryManager::instance.Get(); }

// Strictly less, because one unit is about to be added: with a stack size of 20, a slot holding 19
// has room and one holding 20 does not.
bool HasRoom(const InventorySlot& slot, const ItemDef& item) {
    return slot.itemQuantity < item.itemStackQuantity;
}

// Compares the name alone and ignores isEmpty, so the searches for a free slot test isEmpty
// themselves.
bool SameItem(const InventorySlot& slot, const std::string& itemName) {
    return slot.itemName == itemName;
}

/// A talent roll: an integer from 1 to 9 that comes out 8 or 9 (2 chances in 9).
bool LuckyRoll() {
    return Random::Shared().Range(1, 10) >= 8;
}

bool TalentActive(TalentBonusType bonus) {
    return TalentsManager::IsTalentActive(TalentsSectorType::General, bonus);
}

// ---- Completion -----------------------------------------------------------------------------

void PlayPickUpSound(const ItemDef& item, const Source& source) {
    SoundManager* sounds = SoundManager::instance.Get();
    if (!sounds) return;
    switch (item.itemType) {
        case ItemType::Potion:
            if (!source.isChestStorageItem) sounds->PickPotion();
            return;
        case ItemType::Food:
            if (!source.isChestStorageItem) sounds->PlayRandomPopSound();
            return;
        // The chest test covers materials only. Weapons and armor enter at the labels below it, so
        // they make their sound even when they come out of the chest.
        case ItemType::Material:
            if (source.isChestStorageItem) return;
            [[fallthrough]];
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
        case ItemType::Armor:
            if (item.itemCode >= 9000 && item.itemCode <= 9003) {
                sounds->PickKeySound();
            } else if (item.itemCode == 6001) {
                sounds->PickWoodSound();
            } else if (item.itemCode == 6000) {
                sounds->PickStoneSound();
            } else {
                sounds->PlayRandomPopSound();
            }
            return;
        default: return;
    }
}

/// The end of every fill: a purchase is charged and nothing else; otherwise the pick-up sound,
/// the chest gives up its unit or the pick-up alerts show, and a world object goes.
void IsVendorItem(InventoryManager& inventory, const ItemDef& item, const Source& source, Item* worldItem) {
    // Called after the slot has been filled, so a unit that found no place costs nothing and
    // leaves the chest as it was. The return value is void despite the name; a purchase leaves
    // here early, without sound, alert or removal of a world object.
    if (source.isVendorItem) {
        // The price is worked out at this moment, talent roll included, so an earlier call to
        // ReturnPurchasePrice for the same item may have given another number.
        const int price = Item::ReturnPurchasePrice(item);
        if (CoinsManager* coins = CoinsManager::instance.Get()) coins->ReduceCoins(price);
        return;
    }
    PlayPickUpSound(item, source);
    if (source.isChestStorageItem) {
        ChestStorageManager* chest = ChestStorageManager::instance.Get();
        // The chest slot is found through the inventory's current selection, so selectedSlotNum
        // must still be the index of the chest slot the unit came from. An index outside the
        // chest's array takes nothing from it.
        if (chest && inventory.selectedSlotNum >= 0 &&
            inventory.selectedSlotNum < static_cast<int>(chest->inventorySlotsChestArr.size())) {
            if (InventorySlot* slot = chest->inventorySlotsChestArr[inventory.selectedSlotNum].Get())
                chest->ReduceItemAmount(*slot, 1);
        }
    } else if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowAddItemAlert(item.itemSprite);
        animations->ShowAddItemUIAlert(item.itemSprite, Localize(item.localNameKey));
    }
    // This comes last because in the member form `item` is the world object itself, and its sprite
    // and name key are read above.
    if (!source.isFishingItem && worldItem) Destroy(&worldItem->sceneObject());
}

void SaveInventory() {
    if (InventoryManager* inventory = InventoryManager::instance.Get()) inventory->SaveInventory();
}

// ---- Fills ----------------------------------------------------------------------------------

/// What every filled slot takes from its catalogue item: the picture, names, kind, price and
/// level, and the text keys.
void CopyIdentity(InventorySlot& slot, const ItemDef& item) {
    // The quantity, the isEmpty mark and the statistics are left to the caller, which copies those
    // that suit the kind of item.
    slot.itemSprite = item.itemSprite;
    slot.itemName = item.itemName;
    slot.itemDescription = item.itemDescription;
    slot.itemType = item.itemType;
    slot.itemValue = item.itemValue;
    slot.itemCode = item.itemCode;
    slot.itemRarity = item.itemRarity;
    slot.levelReq = item.levelReq;
    slot.itemNameKey = item.localNameKey;
    slot.itemDescriptionKey = item.localDescKey;
}

void AddExistingItem(InventoryManager& inventory, InventorySlot& slot, const ItemDef& item, const Source& source,
                     Item* worldItem) {
    // The slot already describes this item, so the quantity is the one slot field that changes.
    // Saving follows IsVendorItem so that the charge or the chest's loss has been made by then.
    slot.SetQuantity(slot.itemQuantity + 1);
    IsVendorItem(inventory, item, source, worldItem);
    SaveInventory();
}

void AddNewItem(InventoryManager& inventory, InventorySlot& slot, const ItemDef& item, const Source& source,
                Item* worldItem) {
    // Used for potions, food and materials. Attack and armor values are not written, so the slot
    // keeps what it had, which is 0 after ResetItemSettings.
    CopyIdentity(slot, item);
    slot.itemHP = item.itemHP;
    slot.consumableBonusType = item.consumableBonusType;
    slot.bonusValue = item.bonusValue;
    slot.bonusDuration = item.bonusDuration;
    slot.isCookableFish = item.isCookableFish;
    slot.isFarmingTool = item.isFarmingTool;
    slot.isFarmingSeeds = item.isFarmingSeeds;
    slot.isEmpty = false;
    // Adds to the old quantity instead of setting 1, so the slot must come in with quantity 0 for
    // the count to be right.
    slot.SetQuantity(slot.itemQuantity + 1);
    IsVendorItem(inventory, item, source, worldItem);
    SaveInventory();
}

void AddEquipmentItem(InventoryManager& inventory, InventorySlot& slot, const ItemDef& item, const Source& source,
                      Item* worldItem) {
    CopyIdentity(slot, item);
    // Just the statistics of the item's own kind are copied; the others stay as the slot had them.
    if (item.itemType == ItemType::Armor) {
        slot.armorAmount = item.armorAmount;
    } else if (item.itemType == ItemType::MeleeWeapon || item.itemType == ItemType::RangeWeapon) {
        slot.attackPower = item.attackPower;
        slot.attackSpeed = item.attackSpeed;
    }
    slot.isEmpty = false;
    slot.SetQuantity(slot.itemQuantity + 1);
    // Filling a worn slot changes what the character wields, so the weapon setup runs again before
    // the general statistics are updated. A bag slot skips the weapon setup but still gets the
    // update.
    if (!slot.isBagSlot) inventory.InitializePlayerStatsByWeapon();
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
    IsVendorItem(inventory, item, source, worldItem);
    SaveInventory();
}

/// Stacks onto the last bag slot that holds the item and has room.
bool AddExistingItemToBag(InventoryManager& inventory, const ItemDef& item, const std::string& itemName,
                          const Source& source, Item* worldItem) {
    InventorySlot* target = nullptr;
    for (const ObjectRef<InventorySlot>& ref : inventory.bagSlots) {
        // There is no break, so a later match replaces an earlier one. With a stack size of 20 and
        // three slots holding 5, 20 and 12 of the item, the full one is passed over and the one
        // with 12 is chosen.
        if (InventorySlot* slot = ref.Get(); slot && SameItem(*slot, itemName) && HasRoom(*slot, item)) target = slot;
    }
    if (!target) return false;
    AddExistingItem(inventory, *target, item, source, worldItem);
    return true;
}

/// The first empty bag slot whose stored name differs from the item's.
InventorySlot* FirstFreeBagSlot(const InventoryManager& inventory, const std::string& itemName) {
    for (const ObjectRef<InventorySlot>& ref : inventory.bagSlots) {
        if (InventorySlot* slot = ref.Get(); slot && slot->isEmpty && !SameItem(*slot, itemName)) return slot;
    }
    return nullptr;
}

bool AddNewItemToBag(InventoryManager& inventory, const ItemDef& item, const std::string& itemName,
                     const Source& source, Item* worldItem) {
    // No stacking is tried here; callers that want it call AddExistingItemToBag first.
    InventorySlot* target = FirstFreeBagSlot(inventory, itemName);
    if (!target) return false;
    // Materials have their own routine, so the other branch receives weapons and armor.
    if (item.itemType == ItemType::Potion || item.itemType == ItemType::Food) {
        AddNewItem(inventory, *target, item, source, worldItem);
    } else {
        AddEquipmentItem(inventory, *target, item, source, worldItem);
    }
    return true;
}

// Tries four places in order: a stack in the item's own row, a stack in the bag, an empty slot of
// the row, an empty bag slot. A half-full bag stack is therefore topped up before a new row slot
// is opened.
bool PlaceConsumable(InventoryManager& inventory, const ItemDef& item, const std::string& itemName,
                     const Source& source, Item* worldItem) {
    // Kept in a local because it is needed again after the fill, which may already have destroyed
    // the world object that `item` refers to.
    const bool potion = item.itemType == ItemType::Potion;
    const std::vector<ObjectRef<InventorySlot>>& row = potion ? inventory.potionsSlots : inventory.foodSlots;
    InventorySlot* stack = nullptr;
    for (const ObjectRef<InventorySlot>& ref : row) {
        if (InventorySlot* slot = ref.Get(); slot && SameItem(*slot, itemName) && HasRoom(*slot, item)) stack = slot;
    }
    if (stack) {
        AddExistingItem(inventory, *stack, item, source, worldItem);
        // The skill bar shows its own count of the selected potion or food, so it is refreshed
        // when a stack in the row grows.
        if (PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get()) {
            if (potion) {
                skills->UpdateSelectedPotionQuickSlotQty();
            } else {
                skills->UpdateSelectedFoodQuickSlotQty();
            }
        }
        return true;
    }
    if (AddExistingItemToBag(inventory, item, itemName, source, worldItem)) return true;
    for (const ObjectRef<InventorySlot>& ref : row) {
        if (InventorySlot* slot = ref.Get(); slot && slot->isEmpty && !SameItem(*slot, itemName)) {
            AddNewItem(inventory, *slot, item, source, worldItem);
            return true;
        }
    }
    return AddNewItemToBag(inventory, item, itemName, source, worldItem);
}

// Equipment is not stacked: each unit goes to an empty slot, worn or bag. A worn slot that is
// occupied or absent sends the unit straight to the bag.
bool PlaceEquipment(InventoryManager& inventory, const ItemDef& item, const std::string& itemName,
                    const Source& source, Item* worldItem) {
    const ObjectRef<InventorySlot>& worn = item.itemType == ItemType::MeleeWeapon   ? inventory.meleeWeaponSlot
                                           : item.itemType == ItemType::RangeWeapon ? inventory.rangeWeaponSlot
                                                                                    : inventory.armorSlot;
    InventorySlot* wornSlot = worn.Get();
    if (wornSlot && wornSlot->isEmpty) {
        // An item above the character's level must not be put on, so it goes to an empty bag slot
        // although the worn slot is free. With no such slot the placement fails.
        if (inventory.IsItemIsAtPlayerLevel(item.levelReq)) {
            AddEquipmentItem(inventory, *wornSlot, item, source, worldItem);
            return true;
        }
        InventorySlot* bag = inventory.ReturnEmptyBagSlot();
        if (!bag) return false;
        AddEquipmentItem(inventory, *bag, item, source, worldItem);
        return true;
    }
    return AddNewItemToBag(inventory, item, itemName, source, worldItem);
}

bool PlaceMaterial(InventoryManager& inventory, const ItemDef& item, const std::string& itemName,
                   const Source& source, Item* worldItem) {
    bool placed = AddExistingItemToBag(inventory, item, itemName, source, worldItem);
    if (!placed) {
        // AddNewItem is used rather than AddEquipmentItem because it copies the cookable and
        // farming flags.
        if (InventorySlot* slot = FirstFreeBagSlot(inventory, itemName)) {
            AddNewItem(inventory, *slot, item, source, worldItem);
            placed = true;
        }
    }
    // A seed more in the bag shows in the farm bar's count of the selected seed.
    if (placed) {
        if (FarmToolsManager* tools = FarmToolsManager::instance.Get()) tools->UpdateSeedUIOnGameLoad();
    }
    return placed;
}

// Coins take no slot, so this cannot fail for lack of room, and it neither saves the inventory nor
// plays a sound. With coinsToGive 5, an active talent and a lucky roll pay 6.
bool PlaceCoins(InventoryManager& inventory, const ItemDef& item, Item* worldItem) {
    int amount = item.coinsToGive;
    if (TalentActive(TalentBonusType::UnlockExtraCoin_GeneralTier1) && LuckyRoll()) amount += 1;
    if (CoinsManager* coins = CoinsManager::instance.Get()) coins->AddCoins(amount);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) animations->ShowAddItemAlert(item.itemSprite);
    if (worldItem) Destroy(&worldItem->sceneObject());
    return true;
}

bool Place(InventoryManager& inventory, const ItemDef& item, ItemType itemType, const std::string& itemName,
           const Source& source, Item* worldItem) {
    // The choice follows the caller's `itemType`, while the routines read the record's own type
    // again, so the two must agree. A type without a case returns false, which AddOneUnit reports
    // as a full inventory.
    switch (itemType) {
        case ItemType::Potion:
        case ItemType::Food: return PlaceConsumable(inventory, item, itemName, source, worldItem);
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
        case ItemType::Armor: return PlaceEquipment(inventory, item, itemName, source, worldItem);
        case ItemType::Coin: return PlaceCoins(inventory, item, worldItem);
        case ItemType::Material: return PlaceMaterial(inventory, item, itemName, source, worldItem);
        default: return false;
    }
}

bool AddOneUnit(const ItemDef& item, ItemType itemType, const std::string& itemName, const Source& source,
                Item* worldItem) {
    // Stone, wood and key counters are not items of the bag: they are ignored without a word.
    if (itemType == ItemType::Stone || itemType == ItemType::Wood || itemType == ItemType::Key) return false;
    // Without an inventory manager the call fails quietly, with no alert.
    InventoryManager* inventory = FindInventory();
    if (!inventory) return false;
    if (Place(*inventory, item, itemType, itemName, source, worldItem)) return true;
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(Localize("Alerts.InventoryIsFull"));
    // The object stays in the world after a failure, so it is released from the magnet and bobs
    // from where it now is.
    if (worldItem) {
        worldItem->IsMovingToMagnet = false;
        worldItem->IdleMovement();
    }
    return false;
}

}  // namespace

// ---- The placing path ------------------------------------------------------------------------

bool Item::AddNewOrExistingItem(ItemType type, const std::string& name, bool isVendorItem, int /*itemValue*/,
                                bool isFishingItem, bool isChestStorageItem) {
    // This object serves both as the record to copy and as the world object to remove.
    return AddOneUnit(*this, type, name, {isVendorItem, isFishingItem, isChestStorageItem}, this);
}

bool Item::AddNewOrExistingItem(const ItemDef& item, bool isVendorItem, bool isFishingItem, bool isChestStorageItem,
                                Item* worldItem) {
    return AddOneUnit(item, item.itemType, item.itemName, {isVendorItem, isFishingItem, isChestStorageItem},
                      worldItem);
}

int Item::ReturnPurchasePrice(const ItemDef& item) {
    // The roll is made only when the talent could apply; a running buy-price bonus lowers the
    // price further, never below 1.
    const TalentsManager* talents = TalentsManager::instance.Get();
    int price = item.itemValue;
    // The tests run from cheap to random, so an item worth 7 makes no roll. The subtraction has no
    // lower limit of its own; the limit of 1 belongs to the bonus step below.
    if (item.itemValue >= 8 && TalentActive(TalentBonusType::UnlockImpBuyPrice_GeneralTier1) && LuckyRoll()) {
        price -= talents->coinsToReduceBonusTalent;
    }
    // The cast drops any fraction. A price of 10 with a bonus of 3 becomes 7, and a price of 2
    // with a bonus of 5 becomes 1; a bonus of 0 leaves the price alone.
    const int bonus = static_cast<int>(ConsBonusesManager::ReturnActiveBonusValue(ConsumableBonusType::BuyPriceBonus));
    if (bonus > 0) price = std::max(1, price - bonus);
    return price;
}

// ---- The world object ------------------------------------------------------------------------

void Item::Start() {
    if (auto* renderer = sceneObject().GetComponent<SpriteRenderer>()) itemImage = renderer;
    // The magnet may have taken the object before it started, in which case a bob would work
    // against the pull.
    if (!IsMovingToMagnet) IdleMovement();
}

void Item::OnTriggerEnter2D(Collider2D& other) {
    if (other.sceneObject().Tag() != "Player") return;
    // An ordinary pick-up sets none of the source flags. The result can be ignored because
    // AddOneUnit deals with a full inventory itself.
    AddNewOrExistingItem(itemType, itemName, false, 0, false, false);
}

void Item::IdleMovement() {
    // Two tweens on one object would both drive its height, so the old one goes first.
    StopIdleMovement();
    const float seconds = Random::Shared().Range(2.2f, 2.6f);
    // The target is measured from the present height: an object at 1.1 bobs between 1.1 and 1.3.
    // The id is kept so that the endless tween can be cancelled later.
    idleTweenId = Tween::MoveY(sceneObject(), transform().Position().y + kBobHeight, seconds)
                      .SetEase(Ease::InOutSine)
                      .SetLoopPingPong()
                      .Id();
}

void Item::StopIdleMovement() {
    if (idleTweenId != 0) Tween::Cancel(idleTweenId);
    // Cleared so that a second call does nothing instead of cancelling by an old id.
    idleTweenId = 0;
}

void Item::MoveTowardsMagnet() {
    // The flag is what keeps Start from beginning a bob while the object is being pulled.
    IsMovingToMagnet = true;
    StopIdleMovement();
}

void Item::StopMoving() {
    IsMovingToMagnet = false;
    IdleMovement();
}

}  // namespace game
