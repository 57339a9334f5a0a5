#include "game/progression/XPManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<XPManager> XPManager::instance;

void XPManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void XPManager::Start() {
    GetXPData();
}

void XPManager::GetXPData() {
    KeyValueStore& store = Storage::Current();
    level = store.GetInt(SaveKeys::kPlayerLevel);
    currentXP = store.GetInt(SaveKeys::kPlayerCurrentXP);
    targetXP = store.GetInt(SaveKeys::kPlayerTargetXP);
    if (targetXP == 0) targetXP = 100;
    if (level == 0) level = 1;
}

// ---- Saved state -------------------------------------------------------------------------

void XPManager::SaveXPData() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kPlayerLevel, level);
        store.SetInt(SaveKeys::kPlayerCurrentXP, currentXP);
        store.SetInt(SaveKeys::kPlayerTargetXP, targetXP);
    });
}

void XPManager::ResetXPData() {
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kPlayerLevel, 1);
        store.SetInt(SaveKeys::kPlayerCurrentXP, 0);
        store.SetInt(SaveKeys::kPlayerTargetXP, 100);
    });
}

}  // namespace game
