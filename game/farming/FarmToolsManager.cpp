#include "game/farming/FarmToolsManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<FarmToolsManager> FarmToolsManager::instance;

void FarmToolsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FarmToolsManager script exists in the sccene");
}

void FarmToolsManager::Start() {
    LoadToolPick();
    LoadSeedPick();
}

void FarmToolsManager::LoadToolPick() {
    selectedTool = Storage::Current().GetInt(SaveKeys::kToolPick);
}

void FarmToolsManager::LoadSeedPick() {
    selectedSeed = Storage::Current().GetInt(SaveKeys::kSeedPick);
}

}  // namespace game
