/*
 * Runs one goods slot of a shop: it holds a copy of an item, decides whether the player's
 * reputation allows choosing it, and writes its details to an inspect area shared with the other
 * slots. Fill comes first, because SelectSlot and IsRepEligible work on the item and the
 * reputation fields it stores. The inspect area is looked up through the vendors' manager on each
 * use instead of being kept in the slot. References to texts, images and managers are tested
 * before use, so an absent one skips its step.
 */
#include "game/residents/VendorItemSlot.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/InventoryManager.h"
#include "game/residents/CloseAllVendorsTabs.h"
#include "game/residents/NpcDialogue.h"
#include "game/residents/ReputationManager.h"
#include "game/residents/ResidentsFeedback.h"

using namespace engine;

namespace game {

using namespace residents;

namespace {

// Takes the reference instead of the text, so the callers need no test of their own for one that
// is unset.
void SetText(const ObjectRef<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}

std::string Stat(const char* key, int value) {
    return Localize(key) + ": " + std::to_string(value);
}

}  // namespace

// The picture and the price are written even when the slot is hidden, so it keeps nothing of the
// item it showed before.
void VendorItemSlot::Fill(const ItemDef& good, bool repItem, int rep) {
    item = good;
    isRepItem = repItem;
    repNum = rep;
    sceneObject().SetActive(good.itemCode >= 0);
    if (UIImage* image = itemImage.Get()) image->sprite = good.itemSprite;
    SetText(itemCostText, std::to_string(good.itemValue));
}

// The pointer leads into the manager object, so use it within the call and do not store it.
VendorInspectPanel* VendorItemSlot::Inspect() {
    CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get();
    return vendors ? &vendors->inspectPanel : nullptr;
}

// Although const, this has a visible effect: a refusal for a known repNum raises an alert, so call
// it on a player's action and not as a silent query.
bool VendorItemSlot::IsRepEligible() const {
    if (!isRepItem) return true;
    const NpcDialogue* vendor = npcDialogue.Get();
    const ReputationManager* reputation = ReputationManager::instance.Get();
    // A missing vendor, manager or record leads to null here and then to zero hearts and an empty
    // bar, so a reserved item is refused rather than given away.
    const ReputationNPCSO* record =
        vendor && reputation ? reputation->ReturnRepSOByNPCNum(vendor->resident.npcNumber) : nullptr;
    const int hearts = record ? record->heartAmount : 0;
    const int bar = record ? record->repAmount : 0;
    switch (repNum) {
        case 0:
            // Hearts are whole numbers, so "more than 5" means at least six: 5 is refused and 6
            // passes. The twelve-heart and full-bar cases use the same form, with 100 as the first
            // bar value that passes.
            if (hearts > 5) return true;
            WorldAlert("Alerts.NotEnoughRepSixHearts");
            return false;
        case 1:
            if (hearts > 11) return true;
            WorldAlert("Alerts.NotEnoughRepTwelveHearts");
            return false;
        case 2:
            if (bar > 99) return true;
            WorldAlert("Alerts.NotEnoughRepFullBar");
            return false;
        // An unknown requirement refuses without an alert.
        default:
            return false;
    }
}

// Eligibility is settled before anything changes, so a refused click leaves the earlier selection
// and the inspect area as they were.
void VendorItemSlot::SelectSlot() {
    if (!IsRepEligible()) return;
    Sound(&SoundManager::ClickSound);
    // Recorded before the inspect area is looked up, so the choice reaches the vendor even when
    // there is no area to fill.
    if (NpcDialogue* vendor = npcDialogue.Get()) vendor->selectedVendorSlotNum = vendorSlotNum;
    VendorInspectPanel* inspect = Inspect();
    if (!inspect) return;
    SetText(inspect->itemNameText, Localize(item.localNameKey));
    SetText(inspect->itemDescriptionText, Localize(item.localDescKey));
    if (UIImage* image = inspect->itemInspectImage.Get()) image->sprite = item.itemSprite;
    SetText(inspect->itemRarityText, InventoryManager::ReturnLocalizeRarityText(item.itemRarity) + " (" +
                                         InventoryManager::ReturnLocalizeItemTypeText(item.itemType) + ")");
    ChangeRarityTextAndImageColor(item.itemRarity);
    SetText(inspect->itemValueText, Stat("ItemInspect.BuyPrice", item.itemValue));
    // The stat texts are reused with a different meaning for each kind of item. Every branch
    // writes all three of them, as otherwise a line from the item selected before would stay
    // visible.
    switch (item.itemType) {
        case ItemType::Potion:
        case ItemType::Food:
            // For consumables the armour line carries the bonus text instead of an armour figure.
            SetText(inspect->itemArmorText,
                    InventoryManager::ReturnConsumableBonusTypeName(item.consumableBonusType, item.bonusValue,
                                                                    item.bonusDuration));
            SetText(inspect->itemAPText, item.isCookableFish ? Localize("General.IsCookableFish") : "");
            SetText(inspect->itemASText, "");
            break;
        case ItemType::Material: {
            std::string note;
            if (item.isCookableFish) note = "(" + Localize("General.IsCookableFish") + ")";
            // The second test overwrites the first, so an item with both flags shows the tool
            // note.
            if (item.isFarmingTool) note = "(" + Localize("Farming.General.Tool") + ")";
            SetText(inspect->itemAPText, note);
            SetText(inspect->itemASText, "");
            SetText(inspect->itemArmorText, "");
            SetText(inspect->itemLevelReqText, "");
            // Returning here skips the level requirement written after the switch, which is why
            // this branch clears that text itself.
            return;
        }
        default:
            SetText(inspect->itemAPText, Stat("ItemInspect.AttackPower", item.attackPower));
            SetText(inspect->itemASText, Stat("ItemInspect.AttackSpeed", item.attackSpeed));
            SetText(inspect->itemArmorText, Stat("ItemInspect.Armor", item.armorAmount));
            break;
    }
    SetText(inspect->itemLevelReqText, Stat("ItemInspect.LevelReq", item.levelReq));
}

void VendorItemSlot::ResetInspectItemInfo() {
    VendorInspectPanel* inspect = Inspect();
    if (!inspect) return;
    // The loop goes over pointers so that the panel's own references are used without copying
    // them. A text added to the panel has to be added here too, or it keeps its last content when
    // the shop closes.
    for (ObjectRef<Text>* text :
         {&inspect->itemNameText, &inspect->itemDescriptionText, &inspect->itemRarityText,
          &inspect->itemValueText, &inspect->itemAPText, &inspect->itemASText, &inspect->itemArmorText,
          &inspect->itemLevelReqText}) {
        SetText(*text, "");
    }
    if (UIImage* image = inspect->itemInspectImage.Get()) image->sprite = inspect->blankSprite;
    // None maps to black, which removes the colour of the item shown last.
    ChangeRarityTextAndImageColor(ItemRarity::None);
}

// When this returns false, out is left untouched, so test the result before using the colour. None
// counts as a rarity with a colour; values outside the listed ones do not.
bool VendorItemSlot::RarityColor(ItemRarity rarity, Color& out) {
    switch (rarity) {
        case ItemRarity::Poor:
            out = Color::FromBytes(85, 76, 76);
            return true;
        case ItemRarity::Common:
            out = Color::FromBytes(59, 217, 174);
            return true;
        case ItemRarity::Uncommon:
            out = Color::FromBytes(79, 195, 84);
            return true;
        case ItemRarity::Rare:
            out = Color::FromBytes(30, 40, 220);
            return true;
        case ItemRarity::Epic:
            out = Color::FromBytes(224, 32, 204);
            return true;
        case ItemRarity::Legendary:
            out = Color::FromBytes(225, 126, 0);
            return true;
        case ItemRarity::Artifact:
            out = Color::FromBytes(255, 0, 20);
            return true;
        case ItemRarity::None:
            out = Color::FromBytes(0, 0, 0);
            return true;
        default:
            return false;
    }
}

void VendorItemSlot::ChangeRarityTextAndImageColor(ItemRarity rarity) {
    Color colour;
    VendorInspectPanel* inspect = Inspect();
    // RarityColor fills the colour as part of the condition, so the line below is reached only
    // with a colour that has been set. Only the rarity text is tinted; the picture keeps its
    // colour.
    if (!inspect || !RarityColor(rarity, colour)) return;
    if (Text* text = inspect->itemRarityText.Get()) text->color = colour;
}

}  // namespace game
