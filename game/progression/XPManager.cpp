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

}  // namespace game
