// The inventory panel half of InventoryManager: opening and closing, the bag's pages, the
// selection and the inspect panel, the quick-swap chooser, and moving stacks by drag and drop.

#include <string>

#include "engine/core/ColorContrast.h"
#include "engine/localization/Localization.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/DragItemObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/ui/UIManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

// A missing label is skipped, so the panel code can write to its text fields without checking that
// each one exists.
void SetText(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

// Null is accepted, which lets callers pass the result of Get() straight in.
void Show(SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}


// The separator goes in only once some text has been gathered, so the result never starts with an
// added space. An empty piece later in the list still brings its space and leaves two in a row.
std::string Join(std::initializer_list<std::string> pieces) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (!text.empty()) text += ' ';
        text += piece;
    }
    return text;
}

/// "<effect> V <for> D <seconds>", the shape most bonus texts take.
std::string TimedBonus(const char* effectKey, int value, int duration) {
    // With a value of 5 and a duration of 30 this reads as the effect, "5", the word for "for",
    // "30" and the word for seconds, all parted by single spaces.
    return Join({Localize(effectKey), std::to_string(value), Localize("ItemInspect.For"),
                 std::to_string(duration), Localize("ItemInspect.Seconds")});
}

/// "<effect> V <seconds>, <for> D <seconds>", for the cooldown bonuses.
std::string CooldownBonus(const char* effectKey, int value, int duration) {
    // Two separate joins are needed because Join would put a space before the comma. A value of 2
    // and a duration of 60 give "effect 2 seconds, for 60 seconds", with the words taken from the
    // current language.
    return Join({Localize(effectKey), std::to_string(value), Localize("ItemInspect.Seconds")}) + ", " +
           Join({Localize("ItemInspect.For"), std::to_string(duration), Localize("ItemInspect.Seconds")});
}

}  // namespace

// ---- Opening and closing -----------------------------------------------------------------------

void InventoryManager::OpenInventory() {
    // The UI manager switches tabs when there is one; without it the panel's own parent object is
    // shown directly. CloseInventory makes the same choice, so both must change together.
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::Inventory);
    } else {
        Show(inventoryParentGO.Get(), true);
    }
    // Opening starts from a known state: the first page, an empty inspect panel, no selected slot
    // in bag or chest, and the destroy tab hidden. A selection made before the last close
    // therefore cannot be acted on after reopening.
    EnableSpecificInventoryTab(0);
    ResetDescription();
    ResetSelectedItemsChestAndInventory();
    Show(destoryItemUITab.Get(), false);
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Inventory);
    Save();
}

void InventoryManager::CloseInventory() {
    DeactivateQuickSwapImages();
    // A drag still under way is dropped here. That lowers isDragActive and clears the dragged
    // slot, so the slot's later OnEndDrag returns early and moves nothing.
    if (isDragActive) DragDisabled();
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->CloseAllTabs();
    } else {
        Show(inventoryParentGO.Get(), false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    ResetDescription();
    ResetSelectedItemsChestAndInventory();
    Show(destoryItemUITab.Get(), false);
}

void InventoryManager::ToggleInventory() {
    // The state is asked for at each call and not remembered here, so the toggle stays right when
    // the panel was closed some other way.
    if (isInventoryTab()) {
        CloseInventory();
    } else {
        OpenInventory();
    }
}

// ---- Bag pages ---------------------------------------------------------------------------------

void InventoryManager::EnableSpecificInventoryTab(int chestNum) {
    PopSound();
    // All pages are hidden and all buttons dimmed first, so the steps below need only light the
    // chosen one. A number outside the arrays leaves every page hidden.
    DisableAllInventoryTabs();
    if (chestNum >= 0 && chestNum < static_cast<int>(inventoryTabsArr.size()))
        Show(inventoryTabsArr[static_cast<size_t>(chestNum)].Get(), true);
    // Pages and buttons are checked against their own array sizes, since nothing here ties the two
    // lengths together. The colour goes on the button's first child, so a button without children
    // is passed over.
    if (chestNum >= 0 && chestNum < static_cast<int>(inventoryTabsButtons.size())) {
        if (SceneObject* button = inventoryTabsButtons[static_cast<size_t>(chestNum)].Get();
            button && button->ChildCount() > 0) {
            if (UIImage* image = button->Child(0)->GetComponent<UIImage>()) image->color = pickedColor;
        }
    }
    // Pages count from 0 in code and from 1 on screen: page 0 is titled as tab 1.
    SetText(tabText, Localize("Inventory.Backpack") + " (" + Localize("Inventory.Tab") + ": " +
                         std::to_string(chestNum + 1) + ")");
}

void InventoryManager::DisableAllInventoryTabs() {
    for (const ObjectRef<SceneObject>& page : inventoryTabsArr) Show(page.Get(), false);
    for (const ObjectRef<SceneObject>& ref : inventoryTabsButtons) {
        SceneObject* button = ref.Get();
        if (!button || button->ChildCount() == 0) continue;
        // This must tint the same first child that EnableSpecificInventoryTab paints with
        // pickedColor, or an old highlight would stay behind.
        if (UIImage* image = button->Child(0)->GetComponent<UIImage>()) image->color = emptyColor;
    }
}

// ---- Selection and the inspect panel -----------------------------------------------------------

void InventoryManager::ResetSelectedItem() {
    // Selection is held in two places, the flag and highlight on each slot and the number in the
    // manager. Both are cleared together so that they cannot disagree.
    for (const ObjectRef<InventorySlot>& ref : allInventorySlots) {
        if (InventorySlot* slot = ref.Get()) {
            slot->isSelected = false;
            slot->ShowHighlight(false);
        }
    }
    // -1 stands for no selection; moving an item to the chest returns early on it.
    // selectedSlotType is left as it was and means nothing until a slot number is set again.
    selectedSlotNum = -1;
}

void InventoryManager::ResetAllChestSelectedItem() {
    if (ChestStorageManager* chest = ChestStorageManager::instance.Get()) {
        for (const ObjectRef<InventorySlot>& ref : chest->inventorySlotsChestArr) {
            if (InventorySlot* slot = ref.Get()) {
                slot->isSelected = false;
                slot->ShowHighlight(false);
            }
        }
    }
    // Bag and chest share this one number, so clearing the chest's selection clears the bag's
    // number too, even when there is no chest manager. The bag's own highlights are untouched,
    // which is why callers wanting a full reset use ResetSelectedItemsChestAndInventory.
    selectedSlotNum = -1;
}

void InventoryManager::ResetSelectedItemsChestAndInventory() {
    ResetSelectedItem();
    ResetAllChestSelectedItem();
}

void InventoryManager::ResetDescription() {
    // The loop runs over addresses of the label references, so no reference is copied. A label
    // added to the inspect panel has to be listed here too, or it would keep the previous item's
    // text.
    for (const ObjectRef<Text>* text :
         {&itemInspectName, &itemInspectDescription, &itemInspectRarityText, &itemValueText, &itemAPText,
          &itemASText, &itemArmorText, &itemLevelReqText}) {
        SetText(*text, "");
    }
    if (UIImage* image = itemInspectImage.Get()) image->sprite = blankSprite;
}

void InventoryManager::ResetDescriptionBeforeClickingGemSlot() {
    ResetDescription();
}

// Each branch of the switch writes all four stat labels, blanking those it does not use, because
// the panel still holds the lines of the item shown before. A new branch has to do the same.
void InventoryManager::ShowSlotInInspectPanel(InventorySlot& slot) {
    if (UIImage* image = itemInspectImage.Get())
        image->sprite = slot.itemSprite ? slot.itemSprite : blankSprite;
    SetText(itemInspectName, Localize(slot.itemNameKey));
    SetText(itemInspectDescription, Localize(slot.itemDescriptionKey));

    const std::string levelLine = Localize("ItemInspect.LevelReq") + ": " + std::to_string(slot.levelReq);
    switch (slot.itemType) {
        case ItemType::Potion:
        case ItemType::Food:
            SetText(itemAPText, "");
            SetText(itemASText, "");
            // The armour label doubles as the bonus line for consumables. Healing items keep their
            // amount in itemHP, while the other bonuses read bonusValue: a RestoreHP item with
            // itemHP 50 shows 50 whatever its bonusValue is.
            SetText(itemArmorText,
                    ReturnConsumableBonusTypeName(slot.consumableBonusType,
                                                  slot.consumableBonusType == ConsumableBonusType::RestoreHP
                                                      ? slot.itemHP
                                                      : slot.bonusValue,
                                                  slot.bonusDuration));
            SetText(itemLevelReqText, levelLine);
            break;
        case ItemType::Material: {
            std::string note;
            // The farming tool note wins if both flags are set, since there is room for one note
            // only. A material with neither flag gets an empty line.
            if (slot.isFarmingTool) {
                note = "(" + Localize("Farming.General.Tool") + ")";
            } else if (slot.isCookableFish) {
                note = "(" + Localize("General.IsCookableFish") + ")";
            }
            SetText(itemAPText, note);
            SetText(itemASText, "");
            SetText(itemArmorText, "");
            SetText(itemLevelReqText, "");
            break;
        }
        default:
            // Weapons and armour land here, as does any type without a case of its own, so a new
            // item type shows attack and armour lines until it is given a branch.
            SetText(itemAPText,
                    Localize("ItemInspect.AttackPower") + ": " + std::to_string(slot.attackPower));
            SetText(itemASText,
                    Localize("ItemInspect.AttackSpeed") + ": " + std::to_string(slot.attackSpeed));
            SetText(itemArmorText, Localize("ItemInspect.Armor") + ": " + std::to_string(slot.armorAmount));
            SetText(itemLevelReqText, levelLine);
            break;
    }

    std::string price = Localize("ItemInspect.SellPrice") + ": " + std::to_string(slot.itemValue);
    // The bracket holds the worth of the whole stack. Three items valued at 5 show "5 (15)", and a
    // single item shows just "5".
    if (slot.itemQuantity != 1) price += " (" + std::to_string(slot.itemValue * slot.itemQuantity) + ")";
    SetText(itemValueText, price);

    if (slot.itemRarity != ItemRarity::None) {
        SetText(itemInspectRarityText, ReturnLocalizeRarityText(slot.itemRarity) + " (" +
                                           ReturnLocalizeItemTypeText(slot.itemType) + ")");
        // The slot's own highlight image is passed along, so the selection frame is tinted
        // together with the rarity text. An item with rarity None skips this, and both keep their
        // last colour.
        ChangeRarityTextAndImageColor(slot.itemRarity, slot.selectedImage.Get());
    } else {
        SetText(itemInspectRarityText, "");
    }
}

std::string InventoryManager::ReturnConsumableBonusTypeName(ConsumableBonusType type, int bonusValue,
                                                            int bonusDuration) {
    // Power and price bonuses put only the duration in seconds, while the two attack speed bonuses
    // measure the value in seconds as well and so use the cooldown form. Healing is immediate and
    // ignores bonusDuration. An unlisted type gives an empty string, which leaves the label blank.
    switch (type) {
        case ConsumableBonusType::RestoreHP:
            return Join({Localize("ItemInspect.Restore"), std::to_string(bonusValue),
                         Localize("ItemInspect.AmountOfHP")});
        case ConsumableBonusType::MeleeAttackPower:
            return TimedBonus("ItemInspect.IncreaseMeleeAP", bonusValue, bonusDuration);
        case ConsumableBonusType::MeleeAttackSpeed:
            return CooldownBonus("ItemInspect.ReduceMeleeCD", bonusValue, bonusDuration);
        case ConsumableBonusType::RangeAttackPower:
            return TimedBonus("ItemInspect.IncreaseRangeAP", bonusValue, bonusDuration);
        case ConsumableBonusType::RangeAttackSpeed:
            return CooldownBonus("ItemInspect.ReduceRangeCD", bonusValue, bonusDuration);
        case ConsumableBonusType::SellPriceBonus:
            return TimedBonus("ItemInspect.IncreaseItemSellPrice", bonusValue, bonusDuration);
        case ConsumableBonusType::BuyPriceBonus:
            return TimedBonus("ItemInspect.ReduceItemBuyPrice", bonusValue, bonusDuration);
        default:
            return "";
    }
}

std::string InventoryManager::ReturnLocalizeRarityText(ItemRarity rarity) {
    // None needs its own test because ReturnRarityColor answers black for it, not an empty
    // optional. The colour test then rejects values outside the known rarities, so no key is built
    // from them.
    if (rarity == ItemRarity::None || !ReturnRarityColor(rarity)) return "";
    // The key is made from the enumerator's name, so renaming a rarity in code also changes the
    // localization key that is looked up.
    return Localize("ItemRarity." + std::string(EnumName(rarity)));
}

std::string InventoryManager::ReturnLocalizeItemTypeText(ItemType type) {
    // Only the listed types have their key built and looked up. Coins, keys and the other types
    // give an empty string, which would show as empty brackets after the rarity.
    switch (type) {
        case ItemType::Potion:
        case ItemType::Food:
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
        case ItemType::Armor:
        case ItemType::Material:
            return Localize("ItemType." + std::string(EnumName(type)));
        default:
            return "";
    }
}

std::optional<Color> InventoryManager::ReturnRarityColor(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Poor:
            return Color::FromBytes(85, 76, 76);
        case ItemRarity::Common:
            return Color::FromBytes(59, 217, 174);
        case ItemRarity::Uncommon:
            return Color::FromBytes(79, 195, 84);
        case ItemRarity::Rare:
            return Color::FromBytes(30, 40, 220);
        case ItemRarity::Epic:
            return Color::FromBytes(224, 32, 204);
        case ItemRarity::Legendary:
            return Color::FromBytes(225, 126, 0);
        case ItemRarity::Artifact:
            return Color::FromBytes(255, 0, 20);
        case ItemRarity::None:
            return Color::FromBytes(0, 0, 0);
        default:
            // An empty optional means an unknown rarity. ChangeRarityTextAndImageColor then keeps
            // the present colour, and ReturnLocalizeRarityText gives no name.
            return std::nullopt;
    }
}

void InventoryManager::ChangeRarityTextAndImageColor(ItemRarity rarity, UIImage* image) {
    Text* text = itemInspectRarityText.Get();
    const std::optional<Color> colour = ReturnRarityColor(rarity);
    // For an unknown rarity the text's current colour is reused, so the text does not change and
    // the image is matched to it. White is the last resort when there is no text object either.
    const Color applied = colour ? *colour : (text ? text->color : Color::White());
    // The highlight takes the rarity's own colour; the text a shade of it that reads on the
    // inspect panel's dark face (grey and deep blue would not).
    if (text) text->color = colour ? ColorContrast::ReadableOn(applied, UiFactory::kDarkPanelFace) : applied;
    if (image) image->color = applied;
}

// ---- The quick-swap chooser --------------------------------------------------------------------

void InventoryManager::ShowQuickSwapImages(bool visible) {
    // The images' scene objects are switched on and off, not just the components, so whatever
    // hangs below them appears and disappears too.
    for (const ObjectRef<UIImage>& image : quickSlotsImageArr) {
        if (UIImage* i = image.Get()) i->sceneObject().SetActive(visible);
    }
    for (const ObjectRef<UIImage>& background : gameObjectbgImage) {
        if (UIImage* b = background.Get()) b->sceneObject().SetActive(visible);
    }
    if (UIImage* background = quickSwapBgImage.Get()) background->sceneObject().SetActive(visible);
}

void InventoryManager::ActivateQuickSwapImages() {
    ShowQuickSwapImages(true);
}

void InventoryManager::DeactivateQuickSwapImages() {
    ShowQuickSwapImages(false);
    // Pictures and numbers are wiped as well as hidden, because FillQuickSlotsInfo skips empty
    // slots. Without this a slot emptied since the last use would still show its old item.
    for (const ObjectRef<UIImage>& image : quickSlotsImageArr) {
        if (UIImage* i = image.Get()) i->sprite = blankSprite;
    }
    for (const ObjectRef<Text>& text : quickSlotsQuantityTextArr) SetText(text, "");
}

void InventoryManager::FillQuickSlotsInfo(const std::vector<ObjectRef<InventorySlot>>& slots) {
    // The index ties the three lists together: slot i of the row fills picture i and number i.
    // Each display list is checked against its own size, so a row longer than the chooser simply
    // loses its tail. Skipped slots keep their position; a filled third slot is drawn third even
    // if the second is empty.
    for (size_t i = 0; i < slots.size(); ++i) {
        const InventorySlot* slot = slots[i].Get();
        if (!slot || slot->itemQuantity < 1) continue;
        if (i < quickSlotsImageArr.size()) {
            if (UIImage* image = quickSlotsImageArr[i].Get()) image->sprite = slot->itemSprite;
        }
        if (i < quickSlotsQuantityTextArr.size())
            SetText(quickSlotsQuantityTextArr[i], std::to_string(slot->itemQuantity));
    }
}

void InventoryManager::InitializeQuickSlotsInfoPotions() {
    FillQuickSlotsInfo(potionsSlots);
}

void InventoryManager::InitializeQuickSlotsInfoFood() {
    FillQuickSlotsInfo(foodSlots);
}

// ---- Drag and drop -----------------------------------------------------------------------------

void InventoryManager::InitDragItemInfo(InventorySlot& slot) {
    // The floating picture carries the item's sprite and, in its first child, the stack size,
    // which is left blank for a single item. It is only decoration: the slot is still recorded
    // below when the picture is missing.
    if (SceneObject* picture = dragItemGO.Get()) {
        if (UIImage* image = picture->GetComponent<UIImage>()) image->sprite = slot.itemSprite;
        if (picture->ChildCount() > 0) {
            if (Text* quantity = picture->Child(0)->GetComponent<Text>())
                quantity->text = slot.itemQuantity > 1 ? std::to_string(slot.itemQuantity) : std::string();
        }
    }
    // The slot itself keeps its item during the drag. OnDrag and OnEndDrag compare against this
    // reference, so only the slot where the drag began can move or finish it.
    draggedInventorySlotRef = &slot;
}

void InventoryManager::DragEnabled() {
    isDragActive = true;
}

// Each way out of a drag ends here. The flag must fall or OnBeginDrag would refuse all later
// drags, and both slot references must go so that the next drop cannot use an old source or
// target.
void InventoryManager::DragDisabled() {
    isDragActive = false;
    if (SceneObject* picture = dragItemGO.Get()) {
        if (UIImage* image = picture->GetComponent<UIImage>()) image->sprite = blankSprite;
        if (picture->ChildCount() > 0) {
            if (Text* quantity = picture->Child(0)->GetComponent<Text>()) quantity->text.clear();
        }
    }
    draggedInventorySlotRef = nullptr;
    lastCollidedInventorySlot = nullptr;
}

void InventoryManager::UpdateLastColliderInventorySlot(InventorySlot& slot) {
    lastCollidedInventorySlot = &slot;
}

void InventoryManager::ClearLastColliderInventorySlot() {
    lastCollidedInventorySlot = nullptr;
}

void InventoryManager::MoveDragItem(Vec2 screenPoint) {
    SceneObject* picture = dragItemGO.Get();
    // The screen point is turned into the parent's local space, so both picture and parent need a
    // RectTransform. An anchored position counts from the anchor, hence the anchor's reference
    // point is subtracted: local (100, 40) with a reference of (30, 10) gives (70, 30).
    if (picture && picture->rectTransform() && picture->Parent() && picture->Parent()->rectTransform()) {
        Vec2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*picture->Parent()->rectTransform(),
                                                                     screenPoint, local)) {
            picture->rectTransform()->SetAnchoredPosition(local -
                                                          picture->rectTransform()->AnchorReference());
        }
    }
    // The slot under the pointer is tracked even when the picture could not be moved, because the
    // drop depends on the slot and not on the picture.
    if (DragItemObject* tracker = DragItemObject::instance.Get()) tracker->TrackSlotUnder(screenPoint);
}

bool InventoryManager::AcceptsItemType(const InventorySlot& slot, ItemType type) const {
    // The order matters: bag slots take anything and leave at once, and only then is the slot
    // looked for among the rows and worn slots. It is identified by address, not by number. A slot
    // found nowhere, such as one of the chest's that is not marked as a bag slot, takes any type.
    if (slot.isBagSlot) return true;
    auto inRow = [&](const std::vector<ObjectRef<InventorySlot>>& row) {
        for (const ObjectRef<InventorySlot>& ref : row) {
            if (ref.Get() == &slot) return true;
        }
        return false;
    };
    if (inRow(potionsSlots)) return type == ItemType::Potion;
    if (inRow(foodSlots)) return type == ItemType::Food;
    if (&slot == meleeWeaponSlot.Get()) return type == ItemType::MeleeWeapon;
    if (&slot == rangeWeaponSlot.Get()) return type == ItemType::RangeWeapon;
    if (&slot == armorSlot.Get()) return type == ItemType::Armor;
    return true;
}

// Both slots are checked first and nothing is changed until all refusals are past, so a refused
// drop leaves both stacks as they were.
void InventoryManager::CheckForInventorySwap() {
    InventorySlot* target = lastCollidedInventorySlot.Get();
    InventorySlot* dragged = draggedInventorySlotRef.Get();
    if (!target || !dragged) {
        DragDisabled();
        return;
    }
    PopSound();
    // Slots of different inventories are not exchanged by dragging; the bag and chest have their
    // own move for that. Dropping a slot on itself must stop here too, or the merge below would
    // count its stack twice.
    if (target->inventoryType != dragged->inventoryType || target == dragged) {
        DragDisabled();
        return;
    }
    // A row only takes its own kind (no sword among the potions); the worn slots also ask for
    // the level the item needs, as equipping does.
    const bool targetFilled = target->itemQuantity > 0;
    // A swap sends items both ways, so each slot must accept what it receives. Food dragged from
    // the food row onto a bag slot with a sword passes the first test but fails the second, as the
    // sword would land in the food row.
    const bool fits = AcceptsItemType(*target, dragged->itemType) &&
                      (!targetFilled || AcceptsItemType(*dragged, target->itemType));
    if (!fits) {
        DragDisabled();
        return;
    }
    auto wearable = [&](const InventorySlot& slot, const InventorySlot& incoming) {
        const bool equipment = incoming.itemType == ItemType::MeleeWeapon ||
                               incoming.itemType == ItemType::RangeWeapon ||
                               incoming.itemType == ItemType::Armor;
        return slot.isBagSlot || !equipment || IsItemIsAtPlayerLevel(incoming.levelReq);
    };
    // The level is also tested in both directions. Dragging a worn sword onto a stronger one in
    // the bag would equip the stronger one, so its levelReq decides.
    if (!wearable(*target, *dragged) || (targetFilled && !wearable(*dragged, *target))) {
        WorldAlert("Alerts.NotHighEnoughLevel");
        DragDisabled();
        return;
    }

    const bool stackable = dragged->itemType == ItemType::Potion || dragged->itemType == ItemType::Food ||
                           dragged->itemType == ItemType::Material;
    const bool counter = dragged->itemType == ItemType::Coin || dragged->itemType == ItemType::Stone ||
                         dragged->itemType == ItemType::Wood || dragged->itemType == ItemType::Key;
    // There are four outcomes: move into an empty slot, merge equal stackable items, refuse equal
    // counters such as coins, and otherwise exchange the two contents.
    if (!targetFilled) {
        // The copy has to come before the reduction, which takes the whole quantity away from the
        // slot being copied.
        target->CopyFrom(*dragged);
        ReduceItemAmount(*dragged, dragged->itemQuantity, true);
    } else if (target->itemCode == dragged->itemCode && stackable) {
        // The sum is taken first because CopyFrom overwrites the target's quantity. If
        // maxStackAmount were 20, dropping 15 on 12 gives 27: the target is set to 20 and the
        // dragged slot keeps 7. A sum of exactly 20 fits and empties the dragged slot.
        const int sum = target->itemQuantity + dragged->itemQuantity;
        target->CopyFrom(*dragged);
        if (sum <= maxStackAmount) {
            target->SetQuantity(sum);
            dragged->ResetItemSettings();
        } else {
            target->SetQuantity(maxStackAmount);
            dragged->SetQuantity(sum - maxStackAmount);
        }
    } else if (target->itemCode == dragged->itemCode && counter) {
        DragDisabled();
        return;
    } else {
        // The target's code and quantity are saved before the first SwapItem call, which is aimed
        // at the target's slot; the second call still needs the old values.
        const int targetCode = target->itemCode;
        const int targetQuantity = target->itemQuantity;
        SwapItem(dragged->itemCode, dragged->itemQuantity, target->slotNumber);
        SwapItem(targetCode, targetQuantity, dragged->slotNumber);
    }
    // Statistics depend on what is worn, so a move between two bag slots skips this work.
    if (!target->isBagSlot || !dragged->isBagSlot) {
        InitializePlayerStatsByWeapon();
        if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->UpdatePlayerStats();
    }
    // The selection and inspect panel may describe an item that has just moved, so both are
    // cleared before saving.
    ResetDescription();
    ResetSelectedItem();
    Save();
    DragDisabled();
}

}  // namespace game
