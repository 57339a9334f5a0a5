#include "game/progression/PickPlayerTextureManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<PickPlayerTextureManager> PickPlayerTextureManager::instance;

void PickPlayerTextureManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one PickPlayerTextureManager script exists in the scene!");
}

void PickPlayerTextureManager::Start() {
    LoadPlayerClassData();
}

void PickPlayerTextureManager::LoadPlayerClassData() {
    KeyValueStore& store = Storage::Current();
    classNum = store.GetInt(SaveKeys::kPlayerClassNum);
    classPicksAmount = store.GetInt(SaveKeys::kClassPicksAmount);
}

// ---- Saved state -------------------------------------------------------------------------

void PickPlayerTextureManager::SavePlayerClassNumData() {
    Storage::Current().SetInt(SaveKeys::kPlayerClassNum, classNum);
}

void PickPlayerTextureManager::SaveClassPicksAmount() {
    Storage::Current().SetInt(SaveKeys::kClassPicksAmount, classPicksAmount);
}

void PickPlayerTextureManager::ResetPlayerClassNumData() {
    SavePlayerClassNumData();
}

void PickPlayerTextureManager::ResetClassPicksAmount() {
    Storage::Current().SetInt(SaveKeys::kClassPicksAmount, 0);
}

}  // namespace game
