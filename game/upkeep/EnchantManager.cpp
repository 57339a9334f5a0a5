#include "game/upkeep/EnchantManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<EnchantManager> EnchantManager::instance;

void EnchantManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one EnchantManager exists in the scene!");
}

void EnchantManager::Start() {
    LoadEnchantmentTableState();
    LoadActiveCrystalNum();
    UpdateDecorationsObjectsState();
}

void EnchantManager::LoadEnchantmentTableState() {
    isEnchant = SaveKeys::ReadFlag(SaveKeys::kEnchantmentTableState);
    isCrystalActive = SaveKeys::ReadFlag(SaveKeys::kIsCrystalBonusActive);
}

void EnchantManager::LoadActiveCrystalNum() {
    curPickedCrystalNum = Storage::Current().GetInt(SaveKeys::kActiveCrystalNum);
}

void EnchantManager::UpdateDecorationsObjectsState() {
    if (SceneObject* unlocked = enchantUnlockedItems.Get()) unlocked->SetActive(isEnchant);
    if (SceneObject* locked = enchantLockedItems.Get()) locked->SetActive(!isEnchant);
}

// ---- Saved state -------------------------------------------------------------------------

void EnchantManager::SaveEnchantmentTableState() {
    SaveKeys::WriteGroup([this] {
        SaveKeys::WriteFlag(SaveKeys::kEnchantmentTableState, isEnchant);
        SaveKeys::WriteFlag(SaveKeys::kIsCrystalBonusActive, isCrystalActive);
    });
}

void EnchantManager::SaveActiveCrystalNum() {
    Storage::Current().SetInt(SaveKeys::kActiveCrystalNum, curPickedCrystalNum);
}

void EnchantManager::ResetEnchantmentTableState() {
    SaveKeys::WriteGroup([] {
        SaveKeys::WriteFlag(SaveKeys::kEnchantmentTableState, false);
        SaveKeys::WriteFlag(SaveKeys::kIsCrystalBonusActive, false);
    });
    UpdateDecorationsObjectsState();
}

void EnchantManager::ResetActiveCrystalNum() {
    Storage::Current().SetInt(SaveKeys::kActiveCrystalNum, -1);
}

}  // namespace game
