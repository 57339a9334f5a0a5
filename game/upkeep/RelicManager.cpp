/*
 * Keeps one relic active at a time, paid for with a gem, and turns it into player speed or
 * watering can capacity. CurrentSelectedRelicType is the candidate from the list,
 * CurrentActiveRelicType the relic in force, and just the latter is stored. Start loads it and
 * lets a sequence apply the effect; PickNewRelic replaces it and ClearActiveRelic removes it.
 * ActivateRelicEffect works from its argument and does not set the active field, so callers update
 * the field and apply the effect as two steps.
 */
#include "game/upkeep/RelicManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Storage.h"
#include "game/core/SaveKeys.h"
#include "game/farming/WateringCanManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

namespace {
constexpr int kRelicQuestCode = 11;
constexpr size_t kRelicQuestStage = 9;
}  // namespace

bool RelicManager::IsRelicFeatureUnlocked() {
    const QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests) return false;
    for (const QuestRecord& quest : quests->allQuests) {
        if (quest.questCode != kRelicQuestCode) continue;
        // The size test comes first because the stage list may be shorter: with 9 stages, 9 < 9 is
        // false and the feature counts as locked. The first quest with the code decides, and later
        // ones are not looked at.
        return kRelicQuestStage < quest.isStateCompleteArr.size() &&
               quest.isStateCompleteArr[kRelicQuestStage];
    }
    return false;
}

bool RelicManager::IsRelicActive(RelicType type) {
    const RelicManager* relics = Get();
    // NONE is compared like any other value, so asking for NONE gives true while no relic is
    // active.
    return relics && relics->CurrentActiveRelicType == type;
}

RelicType RelicManager::GetEnumFromNumericValue(int numericValue) {
    const bool known = numericValue >= 0 && numericValue < EnumCount<RelicType>();
    return known ? static_cast<RelicType>(numericValue) : RelicType::NONE;
}

void RelicManager::Start() {
    FindTabParts();
    CurrentActiveRelicType = RelicType::NONE;
    LoadRelicData();
    UpdateCurrentActiveRelicDataUI();
    StartSequence(ApplyActiveRelicEffectAfterStart());
}

Sequence RelicManager::ApplyActiveRelicEffectAfterStart() {
    // The relic type is read after the wait, so if the active relic changes during that frame, the
    // new one is applied.
    co_await WaitFrames(1);
    ActivateRelicEffect(CurrentActiveRelicType);
}

// ---- Records -----------------------------------------------------------------------------

const RelicSO* RelicManager::ReturnSpecificRelicData(RelicType type) const {
    return allRelicsSO.ReturnRelic(type);
}

const RelicSO* RelicManager::ReturnSpecificRelicData(int numericValue) const {
    // A number outside the enumeration gives nullptr here, whereas GetEnumFromNumericValue turns
    // it into NONE.
    if (numericValue < 0 || numericValue >= EnumCount<RelicType>()) return nullptr;
    return allRelicsSO.ReturnRelic(static_cast<RelicType>(numericValue));
}

// ---- Choosing ----------------------------------------------------------------------------

void RelicManager::PickNewRelic() {
    // The lock screen covers the pane while the feature is locked; a press that still arrives
    // must not spend a gem on a relic that cannot act.
    if (!IsRelicFeatureUnlocked()) return;
    if (CurrentActiveRelicType == CurrentSelectedRelicType) {
        WorldAlert(Localize("Alerts.Relic.ThisRelicIsActive"));
        return;
    }
    const RelicSO* selected = ReturnSpecificRelicData(CurrentSelectedRelicType);
    const ItemDef* gem = selected ? selected->relicReqGemItemScript : nullptr;
    if (!gem) {
        // NONE (nothing chosen in the list) needs no gem and activates nothing.
        WorldAlert(Localize("Alerts.Relic.PickARelicFirst"));
        return;
    }
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || !inventory->IsItemExistInAllInventory(gem->itemCode)) {
        WorldAlert(Localize("AlertPet.RequiredItemIsMissing") + " (" + Localize(gem->localNameKey) + ")");
        return;
    }
    // Every refusal lies above this line, so a gem is spent only when the activation goes ahead.
    inventory->ReduceItemQuantityInInventoryBag(gem->itemCode, 1);
    UpdateCurrentActiveRelicValue(selected->relicType);
    UpdateCurrentActiveRelicDataUI();
    // The effect follows the change of the active field, and the selection is cleared only
    // afterwards. The alert at the end still has its icon, since it uses the record and not the
    // selection.
    ActivateRelicEffect(CurrentActiveRelicType);
    UpdateCurrentSelectedRelicValue(RelicType::NONE);
    ResetRelicsTabUI();
    SaveRelicData();
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowBorderUIAlert(selected->relicIcon, Localize("Relic.ActiveRelic"));
}

void RelicManager::ActivateRelicEffect(RelicType type) {
    const RelicSO* relic = ReturnSpecificRelicData(type);
    // A type without a record counts as a bonus of 0.
    const float amount = relic ? static_cast<float>(relic->bonusAmount) : 0.0f;
    if (PlayerMovement* player = PlayerMovement::instance.Get()) {
        // The speed is set back before anything is added. Without this, switching from
        // Movement_Speed to another relic would keep the old speed bonus, and applying
        // Movement_Speed again would start from a raised speed.
        player->UpdatePlayerSpeed(0.0f, false);
        if (type == RelicType::Movement_Speed) player->UpdatePlayerSpeed(amount, true);
    }
    if (WateringCanManager* can = WateringCanManager::instance.Get()) {
        if (type == RelicType::Watering_Can) {
            can->UpdateMaxWaterAmount(amount, true);
        } else {
            can->UpdateMaxWaterAmount(0.0f, false);
        }
    }
}

// The field is cleared first, because the active box and the save both read it. Reading the value
// back at the end leaves the live relic equal to what storage returns.
void RelicManager::ClearActiveRelic() {
    UpdateCurrentActiveRelicValue(RelicType::NONE);
    UpdateCurrentActiveRelicDataUI();
    ActivateRelicEffect(RelicType::NONE);
    SaveRelicData();
    LoadRelicData();
}

void RelicManager::WorldAlert(const std::string& text) const {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(text);
}

// ---- Saved state -------------------------------------------------------------------------

void RelicManager::SaveRelicData() {
    Storage::Current().SetInt(SaveKeys::kRelicData, ToInt(CurrentActiveRelicType));
}

void RelicManager::LoadRelicData() {
    const int stored = Storage::Current().GetInt(SaveKeys::kRelicData);
    CurrentActiveRelicType = GetEnumFromNumericValue(stored);
    // The conversion is checked by turning it back into a number. A stored -5 becomes NONE, whose
    // number is not -5, so the warning is logged; a stored NONE comes back unchanged and passes
    // silently. The damaged value stays in storage until the next save.
    if (ToInt(CurrentActiveRelicType) != stored) {
        // A value outside the enumeration (a damaged save) means no relic.
        Log::Warning("The saved game's \"{}\" is {}, which is no relic: playing without an active relic.",
                     SaveKeys::kRelicData, stored);
    }
}

void RelicManager::ResetRelicData() {
    Storage::Current().SetInt(SaveKeys::kRelicData, ToInt(RelicType::NONE));
}

}  // namespace game
