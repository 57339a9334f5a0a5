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

}  // namespace game
