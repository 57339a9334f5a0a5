#include "game/items/ChestStorageManager.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"

using namespace engine;

namespace game {
namespace {

bool HoldsCode(const InventorySlot& slot, int itemCode) {
    return slot.itemCode == itemCode && slot.itemQuantity > 0;
}

/// The image on child `index` of a page button, or nullptr.
UIImage* ButtonImage(const ObjectRef<SceneObject>& button, size_t index) {
    SceneObject* object = button.Get();
    if (!object || object->ChildCount() <= index) return nullptr;
    return object->Child(index)->GetComponent<UIImage>();
}

}  // namespace

ObjectRef<ChestStorageManager> ChestStorageManager::instance;

void ChestStorageManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ChestStorageManager exists in the scene!");
}

void ChestStorageManager::Start() {
    LoadChestStorageData();
    DisableAllChestTabs();
}

// ---- Queries -----------------------------------------------------------------------------

bool ChestStorageManager::isItemExistOnChestStorage(int itemCode) const {
    for (const ObjectRef<InventorySlot>& ref : inventorySlotsChestArr) {
        if (const InventorySlot* slot = ref.Get(); slot && HoldsCode(*slot, itemCode)) return true;
    }
    return false;
}

int ChestStorageManager::ReturnItemQuantityByItemCode(int itemCode) const {
    int total = 0;
    for (const ObjectRef<InventorySlot>& ref : inventorySlotsChestArr) {
        if (const InventorySlot* slot = ref.Get(); slot && HoldsCode(*slot, itemCode))
            total += slot->itemQuantity;
    }
    return total;
}

bool ChestStorageManager::IsStackAvailableForItem(int itemCode) const {
    return ReturnInventorySlotForStackItem(itemCode) != nullptr;
}

InventorySlot* ChestStorageManager::ReturnInventorySlotForStackItem(int itemCode) const {
    for (const ObjectRef<InventorySlot>& ref : inventorySlotsChestArr) {
        InventorySlot* slot = ref.Get();
        if (slot && HoldsCode(*slot, itemCode) && isStackFull(*slot)) return slot;
    }
    return nullptr;
}

InventorySlot* ChestStorageManager::returnInventorySlotByItemCode(int itemCode) const {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const int limit = inventory ? inventory->maxStackAmount : kChestStackLimit;
    for (const ObjectRef<InventorySlot>& ref : inventorySlotsChestArr) {
        InventorySlot* slot = ref.Get();
        if (slot && HoldsCode(*slot, itemCode) && slot->itemQuantity < limit) return slot;
    }
    return nullptr;
}

bool ChestStorageManager::isFreeChestStorageSlotExist() const {
    return returnFreeChestStorageSlot() != nullptr;
}

InventorySlot* ChestStorageManager::returnFreeChestStorageSlot() const {
    for (const ObjectRef<InventorySlot>& ref : inventorySlotsChestArr) {
        if (InventorySlot* slot = ref.Get(); slot && slot->isEmpty) return slot;
    }
    return nullptr;
}

int ChestStorageManager::returnFreeSlotNumInChestStorage() const {
    const InventorySlot* slot = returnFreeChestStorageSlot();
    return slot ? slot->slotNumber : -1;
}

bool ChestStorageManager::isStackFull(const InventorySlot& slot) {
    return slot.itemQuantity < kChestStackLimit;
}

InventorySlot* ChestStorageManager::ChestSlotAt(int slotNum) const {
    if (slotNum < 0 || slotNum >= static_cast<int>(inventorySlotsChestArr.size())) return nullptr;
    return inventorySlotsChestArr[static_cast<size_t>(slotNum)].Get();
}

// ---- Changes -----------------------------------------------------------------------------

void ChestStorageManager::ReduceItemAmount(InventorySlot& slot, int amount) {
    slot.SetQuantity(slot.itemQuantity - amount);
    if (slot.itemQuantity <= 0) slot.ResetItemSettings();
    SaveChestStorageData();
}

void ChestStorageManager::EquipItemFromBagToChestStorage(InventorySlot& chestSlot,
                                                         const InventorySlot& bagSlot) {
    chestSlot.itemSprite = bagSlot.itemSprite;
    chestSlot.itemName = bagSlot.itemName;
    chestSlot.itemDescription = bagSlot.itemDescription;
    chestSlot.itemHP = bagSlot.itemHP;
    chestSlot.itemDescriptionKey = bagSlot.itemDescriptionKey;
    chestSlot.attackPower = bagSlot.attackPower;
    chestSlot.attackSpeed = bagSlot.attackSpeed;
    chestSlot.armorAmount = bagSlot.armorAmount;
    chestSlot.itemValue = bagSlot.itemValue;
    chestSlot.itemCode = bagSlot.itemCode;
    chestSlot.itemRarity = bagSlot.itemRarity;
    chestSlot.levelReq = bagSlot.levelReq;
    chestSlot.itemType = bagSlot.itemType;
    chestSlot.consumableBonusType = bagSlot.consumableBonusType;
    chestSlot.bonusValue = bagSlot.bonusValue;
    chestSlot.bonusDuration = bagSlot.bonusDuration;
    chestSlot.itemNameKey = bagSlot.itemNameKey;
    chestSlot.isEmpty = false;
    chestSlot.SetQuantity(chestSlot.itemQuantity + 1);
}

void ChestStorageManager::MoveItemFromChestStorageToInventory() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || inventory->selectedSlotNum == -1 ||
        inventory->selectedSlotType != InventoryType::ChestStorage)
        return;
    InventorySlot* slot = ChestSlotAt(inventory->selectedSlotNum);
    if (!slot || slot->itemQuantity < 1) return;
    const ItemDef* item = inventory->itemsListSO.ReturnItemByCode(slot->itemCode);
    if (!item) return;

    // The placing path stores the bag, and its completion takes the unit from the selected
    // chest slot and stores the chest: one write, so that a unit is never in both or neither.
    SaveKeys::WriteGroup([&] {
        Item::AddNewOrExistingItem(*item, false, true, true);
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
        if (slot->itemQuantity <= 0) {
            inventory->ResetSelectedItemsChestAndInventory();
            inventory->ResetDescription();
        } else if (slot->isSelected) {
            inventory->ShowSlotInInspectPanel(*slot);  // the stack's worth changed
        }
        inventory->SaveInventory();
        SaveChestStorageData();
    });
}

// ---- Panel -------------------------------------------------------------------------------

void ChestStorageManager::DisableAllChestTabs() {
    for (const ObjectRef<SceneObject>& page : chestSlotsTabsArr) {
        if (SceneObject* object = page.Get()) object->SetActive(false);
    }
    for (const ObjectRef<SceneObject>& button : pickChestTabButtons) {
        if (UIImage* tint = ButtonImage(button, 0)) tint->color = emptyColor;
        if (UIImage* picture = ButtonImage(button, 1)) picture->sprite = unpickedChest;
    }
}

void ChestStorageManager::EnableSpecificChestStorageTab(int chestNum) {
    DisableAllChestTabs();
    const auto index = static_cast<size_t>(chestNum);
    if (chestNum >= 0 && index < chestSlotsTabsArr.size()) {
        if (SceneObject* page = chestSlotsTabsArr[index].Get()) page->SetActive(true);
    }
    if (chestNum >= 0 && index < pickChestTabButtons.size()) {
        if (UIImage* tint = ButtonImage(pickChestTabButtons[index], 0)) tint->color = pickedColor;
        if (UIImage* picture = ButtonImage(pickChestTabButtons[index], 1)) picture->sprite = pickedChest;
    }
    if (Text* title = chestTabNumText.Get())
        title->text = Localize("Inventory.Tab") + ": " + std::to_string(chestNum + 1);
}

void ChestStorageManager::ShowChestStorageTab() {
    if (SceneObject* covered = coveredInventoryGO.Get()) covered->SetActive(false);
    if (SceneObject* tab = chestStorageTab.Get()) tab->SetActive(true);
}

void ChestStorageManager::CloseChestStorageTab() {
    if (SceneObject* tab = chestStorageTab.Get()) tab->SetActive(false);
    if (SceneObject* covered = coveredInventoryGO.Get()) covered->SetActive(true);
}

bool ChestStorageManager::IsChestStorageTabShowing() const {
    const SceneObject* tab = chestStorageTab.Get();
    return tab && tab->ActiveInHierarchy();
}

// ---- Saved state -------------------------------------------------------------------------

void ChestStorageManager::LoadChestStorageData() {
    KeyValueStore& store = Storage::Current();
    InventoryManager* inventory = InventoryManager::instance.Get();
    for (size_t i = 0; i < inventorySlotsChestArr.size(); ++i) {
        InventorySlot* slot = inventorySlotsChestArr[i].Get();
        if (!slot) continue;
        const int code = store.GetInt(SaveKeys::ChestSlotNum(static_cast<int>(i)));
        const int quantity = store.GetInt(SaveKeys::ChestSlotNumQuantity(static_cast<int>(i)));
        if (code == -1 || quantity <= 0) continue;
        // The chest fills its slots through the inventory, which knows the catalogue; without
        // an inventory in the scene there is no catalogue to trust, so the slot stays empty.
        if (inventory) inventory->AddNewSavedItem(*slot, code, quantity);
    }
}

void ChestStorageManager::SaveChestStorageData() {
    SaveKeys::WriteGroup([this] {
        for (size_t i = 0; i < inventorySlotsChestArr.size(); ++i) {
            const InventorySlot* slot = inventorySlotsChestArr[i].Get();
            const int n = static_cast<int>(i);
            SaveKeys::WriteSlot(SaveKeys::ChestSlotNum(n), SaveKeys::ChestSlotNumQuantity(n),
                                slot ? slot->itemCode : -1, slot ? slot->itemQuantity : 0);
        }
    });
}

void ChestStorageManager::ResetChestStorageData() {
    SaveKeys::WriteGroup([this] {
        for (size_t i = 0; i < inventorySlotsChestArr.size(); ++i) {
            const int n = static_cast<int>(i);
            SaveKeys::WriteSlot(SaveKeys::ChestSlotNum(n), SaveKeys::ChestSlotNumQuantity(n), -1, 0);
        }
    });
}

}  // namespace game
