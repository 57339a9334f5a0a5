#include "game/companion/FoxAbilities.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<FoxAbilities> FoxAbilities::instance;

void FoxAbilities::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FoxAbilities script exists in the scene!");
}

void FoxAbilities::Start() {
    LoadPetEnergyAmount();
    LoadIsPetSkillsUnlockedData();
}

void FoxAbilities::LoadPetEnergyAmount() {
    curEnergyAmount = Storage::Current().GetInt(SaveKeys::kPetEnergyAmount);
}

void FoxAbilities::LoadIsPetSkillsUnlockedData() {
    isPetSkillsUnlocked = SaveKeys::ReadFlag(SaveKeys::kIsPetSkillsUnlocked);
}

// ---- Saved state -------------------------------------------------------------------------

void FoxAbilities::SavePetEnergyAmount() {
    Storage::Current().SetInt(SaveKeys::kPetEnergyAmount, curEnergyAmount);
}

void FoxAbilities::SaveIfPetSkillsUnlocked() {
    SaveKeys::WriteFlag(SaveKeys::kIsPetSkillsUnlocked, isPetSkillsUnlocked);
}

void FoxAbilities::ResetPetEnergyAmount() {
    Storage::Current().SetInt(SaveKeys::kPetEnergyAmount, 100);
}

void FoxAbilities::ResetIsPetSkillUnlockedData() {
    Storage::Current().SetInt(SaveKeys::kIsPetSkillsUnlocked, 0);
}

}  // namespace game
