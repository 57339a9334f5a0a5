#include "game/crafting/ProfessionsManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<ProfessionsManager> ProfessionsManager::instance;

void ProfessionsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ProfessionsManager in the scene");
}

void ProfessionsManager::Start() {
    LoadProfessionsLevelData();
}

void ProfessionsManager::LoadProfessionsLevelData() {
    KeyValueStore& store = Storage::Current();
    brewingProfLevel = store.GetFloat(SaveKeys::kProfessionBrewing);
    craftingProfLevel = store.GetFloat(SaveKeys::kProfessionCrafting);
    fishingProfLevel = store.GetFloat(SaveKeys::kProfessionFishing);
    cookingProfLevel = store.GetFloat(SaveKeys::kProfessionCooking);
}

// ---- Saved state -------------------------------------------------------------------------

void ProfessionsManager::SaveProfessionsLevelAmount() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetFloat(SaveKeys::kProfessionBrewing, brewingProfLevel);
        store.SetFloat(SaveKeys::kProfessionCrafting, craftingProfLevel);
        store.SetFloat(SaveKeys::kProfessionFishing, fishingProfLevel);
        store.SetFloat(SaveKeys::kProfessionCooking, cookingProfLevel);
    });
}

void ProfessionsManager::ResetProfessionsLevelAmount() {
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetFloat(SaveKeys::kProfessionBrewing, 0.0f);
        store.SetFloat(SaveKeys::kProfessionCrafting, 0.0f);
        store.SetFloat(SaveKeys::kProfessionCooking, 0.0f);
        store.SetFloat(SaveKeys::kProfessionFishing, 0.0f);
    });
}

}  // namespace game
