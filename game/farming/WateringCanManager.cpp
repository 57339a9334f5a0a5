#include "game/farming/WateringCanManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<WateringCanManager> WateringCanManager::instance;

void WateringCanManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one WateringCanManager script exists in the scene!");
}

void WateringCanManager::Start() {
    LoadWaterCanAMount();
}

void WateringCanManager::LoadWaterCanAMount() {
    curWaterAmount = Storage::Current().GetFloat(SaveKeys::kWaterCanAmount);
}

// ---- Capacity (the watering-can relic) -----------------------------------------------------

void WateringCanManager::UpdateMaxWaterAmount(float bonusAmount, bool isAdd) {
    constexpr float kBaseMaxWaterAmount = 100.0f;
    if (isAdd) {
        maxWaterAmount += bonusAmount;
    } else {
        maxWaterAmount = kBaseMaxWaterAmount;
        // The water cut off is stored at once, so that a later start does not load a can
        // fuller than it can be.
        if (curWaterAmount > kBaseMaxWaterAmount) {
            curWaterAmount = kBaseMaxWaterAmount;
            SaveWaterCanAmount();
        }
    }
}

// ---- Saved state -------------------------------------------------------------------------

void WateringCanManager::SaveWaterCanAmount() {
    Storage::Current().SetFloat(SaveKeys::kWaterCanAmount, curWaterAmount);
}

void WateringCanManager::ResetWaterCanAmount() {
    Storage::Current().SetFloat(SaveKeys::kWaterCanAmount, 100.0f);
}

}  // namespace game
