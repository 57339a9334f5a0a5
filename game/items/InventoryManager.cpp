/*
 * Runs the player's inventory: it fills the slots from the store, answers questions about their
 * contents, and equips, uses, sells, drops or destroys what the selected slot holds. The selection
 * is the pair selectedSlotType and selectedSlotNum, where the number is an index into
 * allInventorySlots and also part of the store keys. Player actions read that pair, change the
 * slots, clear the description or selection, and write the slots back with Save. The sound, alert
 * and stats managers are looked up at each use, and a scene without them only loses those effects.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/items/ItemDropped.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "game/upkeep/ConsBonusesManager.h"

using namespace engine;

namespace game {
namespace {

// These types are worn in a slot of their own, and each piece needs an empty bag slot when it goes
// into the bag.
bool IsEquipment(ItemType type) {
    return type == ItemType::MeleeWeapon || type == ItemType::RangeWeapon || type == ItemType::Armor;
}

// These types can share a slot up to maxStackAmount. A type in neither group finds no room in
// IsFreeSlotAvailableByItemCode and is not moved by UnEquipItem.
bool IsStackable(ItemType type) {
    return type == ItemType::Potion || type == ItemType::Food || type == ItemType::Material;
}

bool TalentActive(TalentBonusType bonus) {
    return TalentsManager::IsTalentActive(TalentsSectorType::General, bonus);
}

}  // namespace

ObjectRef<InventoryManager> InventoryManager::instance;

// ---- Lifecycle -------------------------------------------------------------------------------

void InventoryManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one Inventory Manager exists in the scene!");
}

void InventoryManager::Start() {
    if (SceneObject* chooser = QuickSwapTabGO.Get()) chooser->SetActive(true);
    DeactivateQuickSwapImages();
    if (SceneObject* destroyTab = destoryItemUITab.Get()) destroyTab->SetActive(false);
    if (SceneObject* panel = inventoryParentGO.Get()) panel->SetActive(false);
    SetInventoryItemsData();
    SetResourcesData();
    // Has to follow the loading of the slots, because it reads the weapon and armour slots; run
    // earlier, it would show their values from before the load.
    InitializePlayerStatsByWeapon();
    DragDisabled();
}

namespace {

/// The gamepad's inventory button was pressed this frame (the character's input actions; none
/// while the character, and with it its action set, is disabled).
bool InventoryButtonPressed() {
    const PlayerMovement* player = PlayerMovement::instance.Get();
    if (!player || !player->controls || !player->controls->Gameplay().enabled()) return false;
    return player->controls->Gameplay().OpenInventory().WasPerformedThisFrame();
}

}  // namespace

void InventoryManager::Update() {
    // The key counts on release, so holding it down toggles the bag once.
    if (!Input::GetKeyUp(Key::I) && !InventoryButtonPressed()) return;
    // Typing a name must not open the bag, nor may the key act under the start-up splash.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        if (SceneObject* splash = animations->splashImageGO.Get(); splash && splash->ActiveInHierarchy()) return;
    }
    ToggleInventory();
}

// ---- Catalogue lookups -----------------------------------------------------------------------

const ItemDef* InventoryManager::ReturnItemScriptByItemCode(int itemCode) const {
    return itemsListSO.ReturnItemByCode(itemCode);
}

// Searches only the list of the given type. A code that belongs to another type, or a type other
// than Potion and Food, gives null. The result points into the catalogue's own list, so it must
// not outlive a change to that list.
const ItemDef* InventoryManager::ReturnItemByConsumableType(int itemCodeRef, ItemType itemTypeRef) const {
    const std::vector<ItemDef>* list = itemTypeRef == ItemType::Potion ? &itemsListSO.potionsItemsList
                                       : itemTypeRef == ItemType::Food ? &itemsListSO.foodItemsList
                                                                       : nullptr;
    if (!list) return nullptr;
    for (const ItemDef& item : *list) {
        if (item.itemCode == itemCodeRef) return &item;
    }
    return nullptr;
}

// Only logs. It goes on after a match, so a code entered twice in the catalogue shows up as two
// lines.
void InventoryManager::FindIfItemExistsOnItemsListSO(int itemCode) const {
    for (size_t i = 0; i < itemsListSO.allItems.size(); ++i) {
        if (itemsListSO.allItems[i].itemCode == itemCode) Log::Info("item found at position {}", i);
    }
}

// ---- Queries ---------------------------------------------------------------------------------

InventorySlot* InventoryManager::SlotAt(int slotNum) const {
    // The -1 that means no selection is turned away here, so callers may pass selectedSlotNum
    // unchecked and test the result instead. With the layout's 9 + 60 = 69 slots, 0 to 68 are in
    // range; an entry whose slot is gone still gives null.
    if (slotNum < 0 || slotNum >= static_cast<int>(allInventorySlots.size())) return nullptr;
    return allInventorySlots[static_cast<size_t>(slotNum)].Get();
}

// Counts the bag alone; units in quick slots and worn pieces are left out.
int InventoryManager::ReturnItemQuantityByItemCode(int itemCode) const {
    int total = 0;
    for (const ObjectRef<InventorySlot>& ref : bagSlots) {
        if (const InventorySlot* slot = ref.Get(); slot && slot->itemCode == itemCode && slot->itemQuantity > 0)
            total += slot->itemQuantity;
    }
    return total;
}

// Counts the quick slots and worn pieces as well as the bag. With 12 units in the bag and 5 in a
// food slot this gives 17, where ReturnItemQuantityByItemCode gives 12.
int InventoryManager::ReturnItemQuantityByItemCodeInAllInventory(int itemCode) const {
    int total = 0;
    for (const ObjectRef<InventorySlot>& ref : allInventorySlots) {
        if (const InventorySlot* slot = ref.Get(); slot && slot->itemCode == itemCode && slot->itemQuantity > 0)
            total += slot->itemQuantity;
    }
    return total;
}

bool InventoryManager::IsItemExistInBag(int itemCode) const {
    return ReturnItemQuantityByItemCode(itemCode) > 0;
}

bool InventoryManager::IsItemExistInAllInventory(int itemCode) const {
    return ReturnItemQuantityByItemCodeInAllInventory(itemCode) > 0;
}

// One slot has to hold the whole quantity: two stacks of 10 do not satisfy a request for 15.
bool InventoryManager::IsItemQuantityExistInBagSlot(int itemCode, int quantity) const {
    for (const ObjectRef<InventorySlot>& ref : bagSlots) {
        if (const InventorySlot* slot = ref.Get(); slot && slot->itemCode == itemCode && slot->itemQuantity >= quantity)
            return true;
    }
    return false;
}

// One slot holding a single unit is enough, even when other bag slots hold more of the same code.
bool InventoryManager::IsItemQtyOfOne(int itemCode) const {
    for (const ObjectRef<InventorySlot>& ref : bagSlots) {
        if (const InventorySlot* slot = ref.Get(); slot && slot->itemCode == itemCode && slot->itemQuantity == 1)
            return true;
    }
    return false;
}

bool InventoryManager::CheckIfEmptyBagSlotExist() const {
    return ReturnEmptyBagSlot() != nullptr;
}

// Goes by the slot's isEmpty flag, not by its quantity, so code that fills or empties a slot must
// keep that flag right. The first empty slot in list order is taken.
InventorySlot* InventoryManager::ReturnEmptyBagSlot() const {
    for (const ObjectRef<InventorySlot>& ref : bagSlots) {
        if (InventorySlot* slot = ref.Get(); slot && slot->isEmpty) return slot;
    }
    return nullptr;
}

// The quick slots and worn pieces come before the bag in allInventorySlots, so they are found
// first when the code is in both.
InventorySlot* InventoryManager::ReturnInventorySlotByItemCode(int itemCode) const {
    for (const ObjectRef<InventorySlot>& ref : allInventorySlots) {
        if (InventorySlot* slot = ref.Get(); slot && slot->itemCode == itemCode && slot->itemQuantity > 0) return slot;
    }
    return nullptr;
}

// Compares the slot's own slotNumber and wants a positive quantity, whereas SlotAt goes by
// position and also returns empty slots.
InventorySlot* InventoryManager::ReturnInventorySlotBySlotNum(int slotNum) const {
    for (const ObjectRef<InventorySlot>& ref : allInventorySlots) {
        if (InventorySlot* slot = ref.Get(); slot && slot->slotNumber == slotNum && slot->itemQuantity > 0) return slot;
    }
    return nullptr;
}

bool InventoryManager::IsFreeSlotAvailableByItemCode(const ItemDef& item) const {
    if (IsEquipment(item.itemType)) return CheckIfEmptyBagSlotExist();
    if (!IsStackable(item.itemType)) return false;
    const int total = ReturnItemQuantityByItemCodeInAllInventory(item.itemCode);
    // Keeps the remainder below from dividing by zero when maxStackAmount is 0.
    const int most = std::max(1, maxStackAmount);
    if (total > 0 && total < most) return true;
    // The total stands in for a look at each stack. With a limit of 20, a total of 45 cannot
    // consist of full stacks only, so one has room; a total of 40 is taken as two full stacks, and
    // a new unit then needs an empty bag slot.
    if (total == 0 || total % most == 0) return CheckIfEmptyBagSlotExist();
    return true;
}

// Without an XP manager the level counts as 1, so items that require level 1 or less stay usable.
int InventoryManager::ReturnPlayerLevel() {
    const XPManager* xp = XPManager::instance.Get();
    return xp ? xp->level : 1;
}

bool InventoryManager::IsControllerEnabled() {
    const PlayerMovement* player = PlayerMovement::instance.Get();
    return player && player->isControllerEnabled;
}

bool InventoryManager::IsItemIsAtPlayerLevel(int levelReq) const {
    return ReturnPlayerLevel() >= levelReq;
}

// Asks the slots' own marks instead of selectedSlotNum, which lets EquipItem refuse when a number
// is still set but no slot is marked.
bool InventoryManager::isSelectedSlot() const {
    return std::any_of(allInventorySlots.begin(), allInventorySlots.end(), [](const ObjectRef<InventorySlot>& ref) {
        const InventorySlot* slot = ref.Get();
        return slot && slot->isSelected;
    });
}

// A panel that is switched on under a hidden parent counts as closed.
bool InventoryManager::isInventoryTab() const {
    const SceneObject* panel = inventoryParentGO.Get();
    return panel && panel->ActiveInHierarchy();
}

// ---- Changes ---------------------------------------------------------------------------------

void InventoryManager::ReduceItemAmount(InventorySlot& slot, int amount, bool reducedForQuest) {
    slot.SetQuantity(slot.itemQuantity - amount);
    // The flag in effect means "no trade sound": equipping, unequipping and dropping pass true as
    // well and, where they want a sound, play their own.
    if (!reducedForQuest) {
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayBuyOrSellSound();
    }
    // The description is cleared along with the slot, since the item it told about is gone. While
    // units remain, both stay.
    if (slot.itemQuantity <= 0) {
        slot.ResetItemSettings();
        ResetDescription();
    }
    Save();
}

// Takes from all slots in list order, so quick slots are drained before the bag. To remove 25 from
// stacks of 10 and 20 it takes 10, then 15, and leaves 5. If there are too few units it removes
// what it finds and reports nothing, so callers should check the quantity beforehand.
void InventoryManager::ReduceItemQuantityInInventoryBag(int itemCode, int quantity) {
    int missing = quantity;
    for (const ObjectRef<InventorySlot>& ref : allInventorySlots) {
        if (missing <= 0) break;
        InventorySlot* slot = ref.Get();
        if (!slot || slot->itemCode != itemCode || slot->itemQuantity <= 0) continue;
        const int take = std::min(missing, slot->itemQuantity);
        ReduceItemAmount(*slot, take, true);
        missing -= take;
    }
}

// Any type other than Food is answered with the potion slot, so callers should ask only about
// these two types. The result is -1 without a skills manager.
int InventoryManager::SelectedQuickSlotNum(ItemType type) const {
    const PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if (!skills) return -1;
    return type == ItemType::Food ? skills->selectedFoodItemSlotNum : skills->selectedPotionItemSlotNum;
}

void InventoryManager::UpdateSelectedFoodQuickSlot() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if (!skills || skills->selectedFoodItemSlotNum == -1) return;
    const InventorySlot* slot = SlotAt(skills->selectedFoodItemSlotNum);
    // A slot that still holds an item needs only its count refreshed. Once it is empty or gone,
    // the selection is given up, so the quick bar does not go on offering a used-up item.
    if (slot && slot->HoldsItem()) return skills->UpdateSelectedFoodQuickSlotQty();
    skills->ResetSelectedFoodSlotNum();
}

void InventoryManager::UpdateSelectedPotionQuickSlot() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if (!skills || skills->selectedPotionItemSlotNum == -1) return;
    const InventorySlot* slot = SlotAt(skills->selectedPotionItemSlotNum);
    if (slot && slot->HoldsItem()) return skills->UpdateSelectedPotionQuickSlotQty();
    skills->ResetSelectedPotionSlotNum();
}

// Call this after a slot's contents change. With nothing selected the number is -1, which equals
// no slot index, so both tests fail and nothing happens.
void InventoryManager::RefreshOrResetQuickSlot(InventorySlot& slot) {
    if (slot.slotNumber == SelectedQuickSlotNum(ItemType::Food)) UpdateSelectedFoodQuickSlot();
    if (slot.slotNumber == SelectedQuickSlotNum(ItemType::Potion)) UpdateSelectedPotionQuickSlot();
}

void InventoryManager::ResetBagItem(InventorySlot& slot) {
    const int armor = slot.armorAmount;
    const bool selected = slot.isSelected;
    const engine::Sprite* slotBlank = slot.blankImage;
    // The manager's blank sprite stands in while the slot is emptied, and the slot's own is put
    // back at the end.
    slot.blankImage = blankSprite ? blankSprite : slotBlank;
    // The same emptying as the slot's own, but the highlight and the armour value stay.
    UIImage* highlight = slot.selectedImage.Get();
    // Read before the reset, because afterwards the highlight no longer tells whether it was on.
    const bool highlighted = highlight && highlight->Enabled();
    slot.ResetItemSettings();
    slot.armorAmount = armor;
    slot.isSelected = selected;
    if (highlighted) slot.ShowHighlight(true);
    slot.blankImage = slotBlank;
}

void InventoryManager::EquipItemFromBagToInventory(InventorySlot& target, InventorySlot& source) {
    target.CopyFrom(source);
}

// Puts the replaced item into the bag slot the new one came from, which is still the selected
// slot. It must therefore run before ResetSelectedItem.
void InventoryManager::EquipItemFromInventoryToBag(int itemCode, int itemQuantity) {
    SwapItem(itemCode, itemQuantity, selectedSlotNum);
}

// Works from a code and a quantity rather than from a slot, because by now the slot that held the
// item has been overwritten. The other values come fresh from the catalogue; an unknown code or a
// bad slot number changes nothing.
void InventoryManager::SwapItem(int itemCode, int itemQuantity, int SlotNum) {
    InventorySlot* slot = SlotAt(SlotNum);
    const ItemDef* item = nullptr;
    for (const ItemDef& entry : itemsListSO.allItems) {
        if (entry.itemCode == itemCode) {
            item = &entry;
            break;
        }
    }
    if (!slot || !item) return;
    slot->FillFromItem(*item, itemQuantity);
}

// UseItem acts on the selection, so the quick slot is made the selected slot first, and it stays
// selected afterwards. UseItem does not save, which is why Save follows here.
void InventoryManager::UseQuickSlotItem(int slotNum) {
    selectedSlotType = InventoryType::MainInventory;
    selectedSlotNum = slotNum;
    UseItem();
    Save();
}

// ---- Loading and display ---------------------------------------------------------------------

void InventoryManager::SetInventoryItemsData() {
    KeyValueStore& store = Storage::Current();
    for (size_t i = 0; i < allInventorySlots.size(); ++i) {
        InventorySlot* slot = allInventorySlots[i].Get();
        if (!slot) continue;
        const int code = store.GetInt(SaveKeys::SlotNum(static_cast<int>(i)));
        const int quantity = store.GetInt(SaveKeys::SlotNumQuantity(static_cast<int>(i)));
        // A skipped slot is not cleared, so loading counts on the slots being empty beforehand.
        if (code == -1 || quantity <= 0) continue;
        AddNewSavedItem(*slot, code, quantity);
    }
}

// Returns whether the slot was filled. A code that is not known leaves the slot untouched, so an
// item removed from the catalogue loads as an empty slot.
bool InventoryManager::AddNewSavedItem(InventorySlot& slot, int itemCode, int itemQuantity) const {
    if (!IsKnownItemCode(itemCode)) return false;
    if (const ItemDef* item = itemsListSO.ReturnItemByCode(itemCode)) {
        slot.FillFromItem(*item, itemQuantity);
        return true;
    }
    // Known to a lookup set in place of the catalogue, but without a record to copy.
    slot.itemCode = itemCode;
    slot.itemQuantity = itemQuantity;
    slot.isEmpty = false;
    slot.RefreshDisplay();
    return true;
}

void InventoryManager::SetResourcesData() {
    KeyValueStore& store = Storage::Current();
    stoneAmount = store.GetInt(SaveKeys::kStoneAmount);
    woodAmount = store.GetInt(SaveKeys::kWoodAmount);
    keysAmount = store.GetInt(SaveKeys::kKeysAmount);
    if (Text* text = woodAmountText.Get()) text->text = std::to_string(woodAmount);
    if (Text* text = stoneAmountText.Get()) text->text = std::to_string(stoneAmount);
    if (Text* text = keysAmountText.Get()) text->text = std::to_string(keysAmount);
}

// Writes the five stat lines from what is worn now, with 0 for a slot that is not set. Nothing
// refreshes them by itself, so each change to the weapon or armour slots has to be followed by
// this call.
void InventoryManager::InitializePlayerStatsByWeapon() {
    auto show = [](const ObjectRef<Text>& ref, const char* key, int value) {
        if (Text* text = ref.Get()) text->text = Localize(key) + ": " + std::to_string(value);
    };
    const InventorySlot* melee = meleeWeaponSlot.Get();
    const InventorySlot* range = rangeWeaponSlot.Get();
    const InventorySlot* armor = armorSlot.Get();
    show(meleeWeaponAttackPower, "Inventory.MeleeAttackPower", melee ? melee->attackPower : 0);
    show(meleeWeaponAttackSpeed, "Inventory.MeleeAttackSpeed", melee ? melee->attackSpeed : 0);
    show(rangeWeaponAttackPower, "Inventory.RangeAttackPower", range ? range->attackPower : 0);
    show(rangeWeaponAttackSpeed, "Inventory.RangeAttackSpeed", range ? range->attackSpeed : 0);
    show(armorAmount, "Inventory.ArmorAmount", armor ? armor->armorAmount : 0);
}

bool InventoryManager::IsKnownItemCode(int itemCode) const {
    // With an empty catalogue there is nothing to check against, so any code from 0 up is
    // accepted.
    if (itemsListSO.allItems.empty()) return itemCode >= 0;
    return itemsListSO.Contains(itemCode);
}

// Adds one unit at a time and stops at the first that is refused. If 5 are wanted and only 3 fit,
// 3 stay in the inventory and 3 is returned, so the caller can see the shortfall. An unknown code
// or a quantity of 0 or less gives 0.
int InventoryManager::AddItemByCode(int itemCode, int quantity) {
    const ItemDef* item = ReturnItemScriptByItemCode(itemCode);
    if (!item) return 0;
    int placed = 0;
    while (placed < quantity && Item::AddNewOrExistingItem(*item, false, true, false)) ++placed;
    return placed;
}

// ---- Player actions --------------------------------------------------------------------------

void InventoryManager::EquipItem(int slotNum) {
    // The item to equip comes from the selection, not from slotNum. That parameter matters only
    // when all quick slots for the item are taken: -1 asks for the chooser, and 0 or more names
    // the position to replace.
    if (selectedSlotNum == -1 || selectedSlotType != InventoryType::MainInventory) return;
    InventorySlot* slot = SlotAt(selectedSlotNum);
    if (!slot) return;
    if (!slot->isBagSlot) {
        WorldAlert("Alerts.SelectAnItemFromYouBackpack");
        return;
    }
    if (!isSelectedSlot()) {
        WorldAlert("Alerts.SelectAnItemFirst");
        return;
    }
    switch (slot->itemType) {
        case ItemType::Potion:
        case ItemType::Food: {
            if (!slot->HoldsItem()) return;
            const bool potion = slot->itemType == ItemType::Potion;
            const std::vector<ObjectRef<InventorySlot>>& row = potion ? potionsSlots : foodSlots;
            // An empty quick slot is used first, whatever slotNum says, so nothing is replaced
            // while there is room.
            for (const ObjectRef<InventorySlot>& ref : row) {
                InventorySlot* free = ref.Get();
                if (!free || !free->isEmpty) continue;
                // The whole stack moves. Copying has to come before the bag slot is emptied, or
                // there would be nothing left to copy.
                EquipItemFromBagToInventory(*free, *slot);
                ResetBagItem(*slot);
                ResetDescription();
                ResetSelectedItem();
                PopSound();
                Save();
                return;
            }
            // All quick slots are taken and none was named, so the chooser opens and nothing moves
            // yet. The selection is left alone, so a second call with a position still finds the
            // same bag slot.
            if (slotNum == -1) {
                ActivateQuickSwapImages();
                if (potion) {
                    InitializeQuickSlotsInfoPotions();
                } else {
                    InitializeQuickSlotsInfoFood();
                }
                return;
            }
            // slotNum counts within the row, not within the whole inventory: in the layout's
            // order, position 1 of the food row is slot number 4.
            if (slotNum < 0 || slotNum >= static_cast<int>(row.size())) return;
            InventorySlot* target = row[static_cast<size_t>(slotNum)].Get();
            if (!target) return;
            // Kept before the copy below overwrites the target; these two values are all that
            // remains of the old stack.
            const int oldCode = target->itemCode;
            const int oldQuantity = target->itemQuantity;
            EquipItemFromBagToInventory(*target, *slot);
            EquipItemFromInventoryToBag(oldCode, oldQuantity);
            DeactivateQuickSwapImages();
            ResetDescription();
            ResetSelectedItem();
            // The replaced slot may be the one selected on the quick bar, which would otherwise go
            // on showing the old stack's count.
            RefreshOrResetQuickSlot(*target);
            PopSound();
            Save();
            return;
        }
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
        case ItemType::Armor: {
            if (!IsItemIsAtPlayerLevel(slot->levelReq)) {
                WorldAlert("Alerts.NotHighEnoughLevel");
                return;
            }
            InventorySlot* worn = (slot->itemType == ItemType::MeleeWeapon   ? meleeWeaponSlot
                                   : slot->itemType == ItemType::RangeWeapon ? rangeWeaponSlot
                                                                             : armorSlot)
                                      .Get();
            if (!worn) return;
            // Pieces are told apart by name, not by code. A different name swaps the two: the worn
            // piece goes back into the selected bag slot as a single unit, and no empty bag slot
            // is needed for it.
            if (!worn->isEmpty && worn->itemName != slot->itemName) {
                const int oldCode = worn->itemCode;
                EquipItemFromBagToInventory(*worn, *slot);
                EquipItemFromInventoryToBag(oldCode, 1);
                InitializePlayerStatsByWeapon();
                DeactivateQuickSwapImages();
                ResetDescription();
                ResetSelectedItem();
                if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
                Save();
                PopSound();
            } else if (worn->isEmpty) {
                EquipItemFromBagToInventory(*worn, *slot);
                // The copy above brought over the slot's contents, so one unit is now taken from
                // the bag slot, which empties it when that was the last. Passing true leaves the
                // pop below as the only sound.
                ReduceItemAmount(*slot, 1, true);
                InitializePlayerStatsByWeapon();
                ResetDescription();
                ResetSelectedItem();
                // Runs after both slots have changed, so that the stats are worked out from the
                // new equipment.
                if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
                PopSound();
                Save();
            } else {
                WorldAlert("Alerts.YouAlreadyUseTheSameItem");
            }
            return;
        }
        case ItemType::Material: WorldAlert("Alerts.CantEquipThatItem"); return;
        default: return;
    }
}

void InventoryManager::UnEquipItem() {
    if (selectedSlotType != InventoryType::MainInventory) return;
    InventorySlot* slot = SlotAt(selectedSlotNum);
    // Both marks are needed: the slot must be one that can be unequipped, and it must still be
    // highlighted, not just remembered by number.
    if (!slot || !slot->isUnequipable || !slot->isSelected) return;
    if (IsEquipment(slot->itemType)) {
        // With a full bag the piece stays worn, and only the selection and description are cleared
        // below.
        if (InventorySlot* bag = ReturnEmptyBagSlot()) {
            bag->CopyFrom(*slot);
            // Taking off the full quantity empties the worn slot. The stats are refreshed only
            // after this, since they would still include the piece before it.
            ReduceItemAmount(*slot, slot->itemQuantity, true);
            if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
            InitializePlayerStatsByWeapon();
            PopSound();
        }
    } else if (IsStackable(slot->itemType)) {
        // Code and type are kept because emptying the slot wipes them, and both are needed
        // afterwards.
        const int code = slot->itemCode;
        const ItemType type = slot->itemType;
        bool merged = false;
        for (const ObjectRef<InventorySlot>& ref : bagSlots) {
            InventorySlot* bag = ref.Get();
            if (!bag || bag->itemCode != code || !bag->HoldsItem()) continue;
            merged = true;
            // Added up before CopyFrom, which replaces the bag slot's quantity with the quick
            // slot's.
            const int sum = bag->itemQuantity + slot->itemQuantity;
            bag->CopyFrom(*slot);
            // With a limit of 20, 15 in the bag and 8 in the quick slot make 23: the bag slot gets
            // 20 and 3 stay behind, to be tried on the next bag stack of the same code. A sum of
            // exactly 20 fits and empties the quick slot.
            if (sum > maxStackAmount) {
                bag->SetQuantity(maxStackAmount);
                slot->SetQuantity(sum - maxStackAmount);
            } else {
                bag->SetQuantity(sum);
                slot->ResetItemSettings();
            }
            PopSound();
            // A changed code means the quick slot was emptied above and nothing is left to move.
            // Otherwise the loop goes on, and what no matching stack can take stays in the quick
            // slot.
            if (slot->itemCode != code) break;
        }
        // An empty bag slot is used only when the bag held no stack of this code at all.
        if (!merged) {
            if (InventorySlot* bag = ReturnEmptyBagSlot()) {
                bag->CopyFrom(*slot);
                slot->ResetItemSettings();
            }
        }
        if (PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get()) {
            // The quick bar's selection is given up when it pointed at this slot, so it does not
            // refer to a stack that was taken off.
            if (type == ItemType::Food && skills->selectedFoodItemSlotNum == slot->slotNumber) {
                skills->ResetSelectedFoodSlotNum();
            }
            if (type == ItemType::Potion && skills->selectedPotionItemSlotNum == slot->slotNumber) {
                skills->ResetSelectedPotionSlotNum();
            }
        }
    }
    ResetDescription();
    ResetSelectedItem();
    Save();
}

void InventoryManager::UseItem() {
    if (selectedSlotType != InventoryType::MainInventory) return;
    InventorySlot* slot = SlotAt(selectedSlotNum);
    if (!slot) return;
    if (slot->isBagSlot) {
        WorldAlert("Alerts.CanOnlyUseEquipedItem");
        return;
    }
    // Other equipped items, such as weapons, are passed over without sound or alert.
    if (slot->itemType != ItemType::Food && slot->itemType != ItemType::Potion) return;
    ClickSound();
    if (!IsItemIsAtPlayerLevel(slot->levelReq)) {
        WorldAlert("Alerts.NotHighEnoughLevel");
        return;
    }
    if (slot->itemQuantity <= 0) return;
    // Kept because taking the last unit empties the slot, and the sound at the end still depends
    // on the type.
    const ItemType type = slot->itemType;
    const ItemDef* item = ReturnItemByConsumableType(slot->itemCode, type);
    if (!item) return;
    if (item->consumableBonusType == ConsumableBonusType::RestoreHP) {
        UseHealingItem(*slot);
    } else {
        // The unit goes even when the bonus is refused (that kind running, or too many).
        if (ConsBonusesManager* bonuses = ConsBonusesManager::instance.Get()) {
            bonuses->EnableConsBuff(item->consumableBonusType, item->bonusDuration, item->bonusValue);
        }
        UseConsumableItem(*slot);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) {
        if (type == ItemType::Food) {
            sounds->PlayUseFoodItem();
        } else {
            sounds->PlayUsePotionItem();
        }
    }
}

// Adds up the item's own HP, the talent bonus for its type, and sometimes 2 more. An item of 5 HP
// with a talent bonus of 3 restores 8, or 10 when the extra roll succeeds.
void InventoryManager::UseHealingItem(InventorySlot& slot) {
    const bool food = slot.itemType == ItemType::Food;
    int amount = slot.itemHP;
    const TalentBonusType talent =
        food ? TalentBonusType::UnlockImpRestoreFoodHP_GeneralTier2 : TalentBonusType::UnlockImpRestorePotionHP_GeneralTier2;
    if (const TalentsManager* talents = TalentsManager::instance.Get(); talents && TalentActive(talent)) {
        amount += food ? talents->hpBonusForFood : talents->hpBonusForPotion;
    }
    const PassiveBuffType buff = food ? PassiveBuffType::TavernQuestUnlock : PassiveBuffType::PotionQuestUnlock;
    const PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    const bool extraChance = stats && stats->IsSpecificPassiveBuffTypeActive(buff);
    // The roll is made only while the matching buff is active; otherwise the test stops early and
    // no random number is drawn. A result of 7 or more succeeds.
    if (extraChance && Random::Shared().Range(1, 10) >= 7) {
        amount += 2;
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowBorderUIAlert(food ? animations->tavern : animations->potionsHut,
                                          Localize("Alerts.ExtraTwoHP"));
        }
    }
    if (HealthBar* bar = HealthBar::instance.Get()) bar->AddHP(amount);
    // Comes last, since emptying the slot would wipe the type and HP that the steps above read.
    TakeOneUsedUnit(slot);
}

void InventoryManager::UseConsumableItem(InventorySlot& slot) {
    TakeOneUsedUnit(slot);
}

// Unlike ReduceItemAmount, it plays no trade sound and does not save; the caller that started the
// use has to.
void InventoryManager::TakeOneUsedUnit(InventorySlot& slot) {
    slot.SetQuantity(slot.itemQuantity - 1);
    if (slot.itemQuantity <= 0) {
        slot.ResetItemSettings();
        ResetDescription();
    }
}

void InventoryManager::SellItem() {
    InventorySlot* slot = selectedSlotType == InventoryType::MainInventory ? SlotAt(selectedSlotNum) : nullptr;
    // Worn pieces and quick slots cannot be sold directly and have to go back to the bag first. A
    // missing selection gets the same alert.
    if (!slot || !slot->isBagSlot || slot->itemQuantity < 1 || slot->isEmpty) {
        WorldAlert("Alerts.YouCanOnlySellItemsFromYourBag");
        return;
    }
    // The roll is made only when the talent could apply.
    int coins = slot->itemValue +
                static_cast<int>(ConsBonusesManager::ReturnActiveBonusValue(ConsumableBonusType::SellPriceBonus));
    // The limit of 8 is compared with the item's own value, not with the price after the bonus: an
    // item worth 7 with a bonus of 2 sells for 9 but gets no roll. A fraction in the bonus is cut
    // off, so 2.9 adds 2.
    if (slot->itemValue >= 8 && TalentActive(TalentBonusType::UnlockImpSellPrice_GeneralTier1) &&
        Random::Shared().Range(1, 10) >= 8) {
        coins += TalentsManager::instance->coinsToAddBonusTalent;
    }
    AddCoins(coins);
    // One unit is sold per call. The price was worked out beforehand, because the last unit's
    // removal wipes itemValue.
    ReduceItemAmount(*slot, 1);
    // The inspect panel stays on the stack until its last unit is sold.
    if (slot->HoldsItem() && slot->isSelected) ShowSlotInInspectPanel(*slot);
}

void InventoryManager::AddCoins(int amount) const {
    if (CoinsManager* coins = CoinsManager::instance.Get()) coins->AddCoins(amount);
}

void InventoryManager::DropItem() {
    InventorySlot* slot = selectedSlotType == InventoryType::MainInventory ? SlotAt(selectedSlotNum) : nullptr;
    if (!slot || slot->itemQuantity < 1 || slot->isEmpty) return;
    // Kept because dropping the last unit empties the slot, and the farm tools still have to be
    // told which code it was.
    const int itemCode = slot->itemCode;
    ProcessItemToDrop(itemCode);
    ClickSound();
    RefreshOrResetQuickSlot(*slot);
    // A farm tool or seed that left the bag is no longer offered as the bar's selection.
    if (FarmToolsManager* tools = FarmToolsManager::instance.Get()) tools->IsToolOrSeedStilExists(itemCode);
}

void InventoryManager::ProcessItemToDrop(int itemCode) {
    InventorySlot* slot = SlotAt(selectedSlotNum);
    PlayerMovement* movement = PlayerMovement::instance.Get();
    SceneObject* player = movement ? &movement->sceneObject() : nullptr;
    if (!slot || !player) return;
    // One world unit below the character's position.
    const Vec3 at = player->transform().Position() + Vec3{0.0f, -1.0f, 0.0f};
    // The item is spawned under the character's own parent, so it becomes a sibling and does not
    // move along with the character.
    SceneObject* dropped = itemsPrefabsSO.SpawnWorldItem(itemCode, player->Parent(), at);
    // Nothing is taken from the slot unless the world object exists, so a code that cannot be
    // spawned costs the player no item.
    if (!dropped) return;
    dropped->AddComponent<ItemDropped>();
    ReduceItemAmount(*slot, 1, true);
}

void InventoryManager::OpenDestroyItemTab() {
    const InventorySlot* slot = SlotAt(selectedSlotNum);
    // DestrotItem tests the same conditions again on confirmation, because the selection or the
    // slot may change while the question is open.
    if (selectedSlotType != InventoryType::MainInventory || !slot || !slot->isSelected || !slot->HoldsItem()) return;
    if (SceneObject* tab = destoryItemUITab.Get()) tab->SetActive(true);
    ClickSound();
}

void InventoryManager::CloseDestroyItemTab() {
    if (SceneObject* tab = destoryItemUITab.Get()) tab->SetActive(false);
    ClickSound();
}

// Removes the whole stack, not one unit, and works on worn pieces and quick slots as well as the
// bag.
void InventoryManager::DestrotItem() {
    InventorySlot* slot = selectedSlotType == InventoryType::MainInventory ? SlotAt(selectedSlotNum) : nullptr;
    if (!slot || !slot->isSelected || !slot->HoldsItem()) return;
    const int itemCode = slot->itemCode;
    slot->ResetItemSettings();
    // After the reset the slot holds nothing, so a quick bar selection on it is given up here.
    RefreshOrResetQuickSlot(*slot);
    ResetDescription();
    if (SceneObject* tab = destoryItemUITab.Get()) tab->SetActive(false);
    ResetSelectedItem();
    // The destroyed item may have been worn, so the stat lines and the player's stats are worked
    // out again.
    InitializePlayerStatsByWeapon();
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
    Save();
    if (FarmToolsManager* tools = FarmToolsManager::instance.Get()) tools->IsToolOrSeedStilExists(itemCode);
}

// ---- Helpers ---------------------------------------------------------------------------------

void InventoryManager::Save() const {
    SaveInventory();
}

void InventoryManager::PopSound() const {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

void InventoryManager::ClickSound() const {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

void InventoryManager::WorldAlert(const std::string& key) const {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) animations->ShowWorldAlertTexts(Localize(key));
}

// ---- Saved state -------------------------------------------------------------------------

void InventoryManager::SaveInventory() const {
    SaveKeys::WriteGroup([this] {
        for (size_t i = 0; i < allInventorySlots.size(); ++i) {
            const InventorySlot* slot = allInventorySlots[i].Get();
            const int n = static_cast<int>(i);
            // The empty pair is written for a missing slot too, so no index keeps a stack from an
            // earlier save.
            SaveKeys::WriteSlot(SaveKeys::SlotNum(n), SaveKeys::SlotNumQuantity(n),
                                slot ? slot->itemCode : -1, slot ? slot->itemQuantity : 0);
        }
    });
}

// Resets the store only. The slots in memory keep their items, and the wood, stone and key amounts
// are not touched.
void InventoryManager::ResetInventoryData() {
    SaveKeys::WriteGroup([this] {
        for (size_t i = 0; i < allInventorySlots.size(); ++i) {
            const int n = static_cast<int>(i);
            SaveKeys::WriteSlot(SaveKeys::SlotNum(n), SaveKeys::SlotNumQuantity(n), -1, 0);
        }
    });
}

}  // namespace game
