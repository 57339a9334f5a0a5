// The reputation manager's gifts and panels: handing in favourites and tokens, and showing
// the hearts and bars in the reputation tab and the hand-in panel.

#include <algorithm>
#include <cmath>

#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/farming/RepTimer.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/residents/CloseAllVendorsTabs.h"
#include "game/residents/NpcDialogue.h"
#include "game/residents/ReputationManager.h"
#include "game/residents/ResidentsFeedback.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace game {

using namespace residents;

namespace {

// Formats the two numbers of the bar's text.
std::string Number(float value) {
    // Whole numbers show without a fraction ("100"), others in their shortest form.
    if (std::floor(value) == value) return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    // std::to_string gives six decimals, so 12.5 arrives as "12.500000" and is cut to "12.5".
    // Whole numbers returned earlier, as trimming them would leave a bare point, as in "100.".
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// Draws one meter, for a tab entry or the hand-in panel alike. With 3 hearts, pictures 0 to 2 are
// full and the rest empty. Missing pictures or texts are skipped.
void ShowMeter(const ReputationManager& manager, const ReputationMeterUI& meter, int hearts, int bar) {
    for (size_t i = 0; i < meter.heartsSprites.size(); ++i) {
        if (UIImage* heart = meter.heartsSprites[i].Get())
            heart->sprite = static_cast<int>(i) < hearts ? manager.fullHeartSprite : manager.emptyHeartSprite;
    }
    if (UIImage* fill = meter.repFillImg.Get()) fill->fillAmount = manager.BarFill(bar);
    if (Text* text = meter.repStatsText.Get()) text->text = manager.BarText(bar);
}

}  // namespace

// Scans the whole list without stopping, so a later duplicate number wins. The pointer leads into
// repNPCSOArr and goes stale if that vector reallocates.
ReputationNPCSO* ReputationManager::ReturnRepSOByNPCNum(int NPCNum) {
    ReputationNPCSO* found = nullptr;
    for (ReputationNPCSO& record : repNPCSOArr) {
        if (record.NPCNumber == NPCNum) found = &record;
    }
    return found;
}

const ReputationNPCSO* ReputationManager::ReturnRepSOByNPCNum(int NPCNum) const {
    // Casting const away is harmless here because the other overload only reads the list, and the
    // result becomes const again on return.
    return const_cast<ReputationManager*>(this)->ReturnRepSOByNPCNum(NPCNum);
}

// The favourites come from the resident's own record, while the token codes are shared by all
// residents. HandInItem treats a negative code as no gift.
int ReputationManager::ReturnItemCodeByItemTypeOfRepSO(const ReputationNPCSO& repSO,
                                                       ReputationTypes repType) const {
    switch (repType) {
        case ReputationTypes::FavFoodOne:
            return repSO.favorites[0];
        case ReputationTypes::FavFoodTwo:
            return repSO.favorites[1];
        case ReputationTypes::FavItemOne:
            return repSO.favorites[2];
        case ReputationTypes::FavItemTwo:
            return repSO.favorites[3];
        case ReputationTypes::TokenOne:
            return repTokenOneCode;
        case ReputationTypes::TokenTwo:
            return repTokenTwoCode;
        default:
            return -1;
    }
}

std::string ReputationManager::BarText(int repAmount) const {
    // With a maximum of 100, 40 points read "40 / 100" and 120 points would read "100 / 100".
    const float shown = std::min(static_cast<float>(repAmount), maxRepNumericValue);
    return Number(shown) + " / " + Number(maxRepNumericValue);
}

float ReputationManager::BarFill(int repAmount) const {
    // A maximum of 0 or less counts as full, which also keeps it out of the division. Otherwise 25
    // of 100 gives 0.25.
    if (maxRepNumericValue <= 0.0f || repAmount >= maxRepNumericValue) return 1.0f;
    return static_cast<float>(repAmount) / maxRepNumericValue;
}

// Takes the hearts from the caller but the bar from the record, so the record's bar must be
// current before the call. A number without a tab entry is ignored, and an entry without a record
// shows an empty bar.
void ReputationManager::UpdateHeartsUIData(int NPCNum, int fullHeartAmount) {
    if (NPCNum < 0 || NPCNum >= static_cast<int>(entries.size())) return;
    const ReputationNPCSO* record = ReturnRepSOByNPCNum(NPCNum);
    ShowMeter(*this, entries[NPCNum], fullHeartAmount, record ? record->repAmount : 0);
}

// The mirror case: the bar comes from the caller and the hearts from the record.
void ReputationManager::UpdateRepBarUIData(int NPCNum, int repAmount) {
    if (NPCNum < 0 || NPCNum >= static_cast<int>(entries.size())) return;
    const ReputationNPCSO* record = ReturnRepSOByNPCNum(NPCNum);
    ShowMeter(*this, entries[NPCNum], record ? record->heartAmount : 0, repAmount);
}

// Refills the whole panel from the record and the inventory, so it serves both for opening and for
// refreshing after a gift. A resident without a record leaves the panel untouched.
void ReputationManager::UpdateHandInRepTab(const NpcDialogue& npcDialogue, bool isOpenTab) {
    const ReputationNPCSO* record = ReturnRepSOByNPCNum(npcDialogue.resident.npcNumber);
    if (!record) return;
    if (UIImage* image = NPCImage.Get()) image->sprite = record->portrait;
    if (Text* name = NPCNameText.Get()) name->text = Localize(record->nameKey);
    if (Text* title = NPCTitleText.Get()) title->text = Localize(record->titleKey);
    ShowMeter(*this, handInMeter, record->heartAmount, record->repAmount);
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // Panel order is tokens first, then favourites, unlike the gift numbers of HandInItem: picture
    // 2 shows the favourite handed in as gift 0, and picture 0 the token handed in as gift 4.
    const int codes[6] = {repTokenOneCode,      repTokenTwoCode,      record->favorites[0],
                          record->favorites[1], record->favorites[2], record->favorites[3]};
    for (int i = 0; i < 6; ++i) {
        // Without an inventory or a matching item the picture is cleared and, when there is no
        // inventory, the quantity reads 0.
        const ItemDef* item = inventory ? inventory->ReturnItemScriptByItemCode(codes[i]) : nullptr;
        if (UIImage* image = giftImages[i].Get()) image->sprite = item ? item->itemSprite : nullptr;
        int held = 0;
        if (inventory) {
            held = i < 2 ? inventory->ReturnItemQuantityByItemCode(codes[i])
                         : inventory->ReturnItemQuantityByItemCodeInAllInventory(codes[i]);
        }
        if (Text* qty = giftQtyTexts[i].Get()) qty->text = std::to_string(held);
    }
    Sound(&SoundManager::ClickSound);
    if (isOpenTab) OpenPanel(repTabVendor.Get());
}

// Runs every check before taking anything, so a refused gift costs nothing. After that it removes
// one item, raises and stores the measure, and refreshes the tab entry and the panel.
void ReputationManager::HandInItem(int itemNum) {
    const CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get();
    const NpcDialogue* npc = vendors ? vendors->Current() : nullptr;
    InventoryManager* inventory = InventoryManager::instance.Get();
    ReputationNPCSO* record = npc ? ReturnRepSOByNPCNum(npc->resident.npcNumber) : nullptr;
    if (!record || !inventory || itemNum < 0 || itemNum > 5) return;
    // The cast relies on ReputationTypes numbering the four favourites 0 to 3 and the tokens 4 and
    // 5, matching the range check above.
    const int code = ReturnItemCodeByItemTypeOfRepSO(*record, static_cast<ReputationTypes>(itemNum));
    InventorySlot* slot = inventory->ReturnInventorySlotByItemCode(code);
    if (code < 0 || !slot) return;

    RepTimer* timer = repTimerRef.Get();
    std::string messageKey;
    // Favourites are subject to the cooldown and the heart limit, tokens only to the bar limit, so
    // tokens can be given while the timer runs.
    const bool isFavorite = itemNum <= 3;
    if (isFavorite) {
        // Without a cooldown timer there is nothing to wait for.
        if (timer && !timer->ReturnIfReady()) {
            WorldAlert("Alerts.CooldownNotReadyYet");
            return;
        }
        if (record->heartAmount >= kMaxHearts) {
            WorldAlert("Alerts.Rep.FullHeartsRep");
            return;
        }
    } else if (record->repAmount >= kMaxBar) {
        WorldAlert("Alerts.Rep.FullBarRep");
        return;
    }

    // Take the gift.
    const ItemDef* item = inventory->ReturnItemScriptByItemCode(code);
    // Copied before the reduction, so the quick slot updates below do not depend on what the slot
    // holds afterwards.
    const ItemType type = slot->itemType;
    if (AnimationsManager* animations = AnimationsManager::instance.Get(); animations && item) {
        animations->ShowAddItemUIAlert(
            item->itemSprite, Localize(item->localNameKey) + " " + Localize("Alerts.Reputation.Granted"));
    }
    inventory->ReduceItemAmount(*slot, 1, true);
    if (type == ItemType::Food) inventory->UpdateSelectedFoodQuickSlot();
    if (type == ItemType::Potion) inventory->UpdateSelectedPotionQuickSlot();

    KeyValueStore& store = Storage::Current();
    if (isFavorite) {
        // The record changes first, because the store write and the redraw below both use its new
        // value. The cooldown starts only here, once a heart gift has been accepted.
        record->heartAmount = std::min(kMaxHearts, record->heartAmount + 1);
        store.SetInt(SaveKeys::ResidentHearts(record->NPCNumber), record->heartAmount);
        if (timer) timer->StartReputationTimer();
        UpdateHeartsUIData(record->NPCNumber, record->heartAmount);
        messageKey = "Alerts.Rep.IncreasedHeart";
    } else {
        // Gift 4 adds one point and gift 5 adds two. The cap matters for the latter: 99 + 2 ends
        // at 100.
        const int points = itemNum == 4 ? 1 : 2;
        record->repAmount = std::min(kMaxBar, record->repAmount + points);
        UpdateRepBarUIData(record->NPCNumber, record->repAmount);
        store.SetInt(SaveKeys::ResidentRepBar(record->NPCNumber), record->repAmount);
        messageKey = points == 1 ? "Alerts.Rep.IncreasedBarRepByOne" : "Alerts.Rep.IncreasedBarRepByTwo";
    }
    // Shows the reduced quantity and the new meter. Passing false skips the opening step, as the
    // panel is already in use.
    UpdateHandInRepTab(*npc, false);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(fullHeartSprite,
                                      Localize(messageKey) + " (" + Localize(npc->resident.npcNameKey) + ")");
    }
}

// ---- Panels ------------------------------------------------------------------------------

void ReputationManager::OpenReputationTab() {
    Sound(&SoundManager::ClickSound);
    // Redraws every entry from memory before the tab appears. The bars follow too, since the
    // hearts update reads them from the records.
    for (const ReputationNPCSO& record : repNPCSOArr)
        UpdateHeartsUIData(record.NPCNumber, record.heartAmount);
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::Reputation);
    } else {
        // Without a UIManager the tab object is switched on directly.
        Show(repTab.Get());
    }
}

void ReputationManager::CloseReputationTab() {
    Sound(&SoundManager::ClickSound);
    Hide(repTab.Get());
}

void ReputationManager::OpenGeneralInfoTab() {
    Sound(&SoundManager::ClickSound);
    Show(generalInfoTab.Get());
}

void ReputationManager::CloseGeneralInfoTab() {
    Sound(&SoundManager::ClickSound);
    Hide(generalInfoTab.Get());
}

void ReputationManager::CloseRepVendorTab() {
    // Acts only on an open tab, so a call while it is closed makes no click sound.
    if (SceneObject* tab = repTabVendor.Get(); tab && tab->ActiveSelf()) {
        Sound(&SoundManager::ClickSound);
        tab->SetActive(false);
    }
}

}  // namespace game
