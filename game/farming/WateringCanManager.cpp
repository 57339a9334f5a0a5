/*
 * Tracks how much water the can holds, spends it per cast, refills it in one step and mirrors the
 * level on two sets of bars. Each change to the water in play is written to the saved game within
 * the same call, so the stored level keeps up with curWaterAmount. Start has to load before it
 * draws, because the bars are computed from the loaded amount. The bars and buttons are reached
 * through references that may be empty, and an empty one is passed over.
 */
#include "game/farming/WateringCanManager.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmAlerts.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game {

ObjectRef<WateringCanManager> WateringCanManager::instance;

namespace {

void SetShown(const ObjectRef<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) target->SetActive(shown);
}

void SetFill(const ObjectRef<UIImage>& image, float amount) {
    if (UIImage* fill = image.Get()) fill->fillAmount = amount;
}

}  // namespace

void WateringCanManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one WateringCanManager script exists in the scene!");
}

void WateringCanManager::Start() {
    LoadWaterCanAMount();
    UpdateWaterBarUI();
    ShowFillButtons(false);
}

void WateringCanManager::LoadWaterCanAMount() {
    curWaterAmount = Storage::Current().GetFloat(SaveKeys::kWaterCanAmount);
}

void WateringCanManager::ReduceWater() {
    // An exact remainder still pays for a cast: with 10 left and a cost of 10 the level drops to
    // 0, while with 9 nothing is taken and only the alert appears.
    if (curWaterAmount >= waterCostForOneCast) {
        curWaterAmount -= waterCostForOneCast;
        UpdateWaterBarUI();
        SaveWaterCanAmount();
        return;
    }
    FarmAlerts::World("Alerts.Farming.WateringCanEmpty");
}

void WateringCanManager::AddWater() {
    // A full can leaves here, before the sound, the button change and the save.
    if (curWaterAmount >= maxWaterAmount) return FarmAlerts::World("Alerts.Farming.WateringCanAlreadyFull");
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayWaterSplashSound();
    curWaterAmount = maxWaterAmount;
    UpdateWaterBarUI();
    const AnimationsManager* animations = AnimationsManager::instance.Get();
    FarmAlerts::Border(animations ? animations->waterIcon : nullptr,
                       Localize("Alerts.Farming.WateringCanFilled"));
    ShowFillButtons(false);
    SaveWaterCanAmount();
}

void WateringCanManager::UpdateMaxWaterAmount(float bonusAmount, bool isAdd) {
    if (isAdd) {
        // Bonuses add up, and the water itself is untouched, so the bar drops: 100 of 100 becomes
        // 100 of 150, about 0.67, after a bonus of 50.
        maxWaterAmount += bonusAmount;
    } else {
        // bonusAmount is ignored on removal; however many bonuses were added, they all go
        // together.
        maxWaterAmount = kBaseMaxWaterAmount;
        // The water cut off is stored at once, so that a later start does not load a can
        // fuller than it can be.
        if (curWaterAmount > kBaseMaxWaterAmount) {
            curWaterAmount = kBaseMaxWaterAmount;
            SaveWaterCanAmount();
        }
    }
    UpdateWaterBarUI();
}

void WateringCanManager::IsWaterBarShouldBeActivated() {
    UpdateWaterBarUI();
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    const bool shown = tools && tools->selectedTool == FarmToolsManager::kWateringCanCode;
    SetShown(waterBarGOMobile, shown);
    SetShown(waterBarGOPC, shown);
}

void WateringCanManager::UpdateWaterBarUI() {
    // The check avoids dividing by zero when the capacity is 0; the bars then show empty.
    const float level = maxWaterAmount > 0.0f ? curWaterAmount / maxWaterAmount : 0.0f;
    SetFill(fillImageMobile, level);
    SetFill(fillImagePC, level);
}

void WateringCanManager::ShowFillButtons(bool shown) {
    SetShown(fillWaterButGOMobile, shown);
    SetShown(fillWaterButGOPC, shown);
}

// ---- Saved state -------------------------------------------------------------------------

void WateringCanManager::SaveWaterCanAmount() {
    Storage::Current().SetFloat(SaveKeys::kWaterCanAmount, curWaterAmount);
}

// Writes only the store. The level in play stays as it is until LoadWaterCanAMount reads the new
// value.
void WateringCanManager::ResetWaterCanAmount() {
    Storage::Current().SetFloat(SaveKeys::kWaterCanAmount, kBaseMaxWaterAmount);
}

}  // namespace game
