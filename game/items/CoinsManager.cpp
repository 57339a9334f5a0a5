#include "game/items/CoinsManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<CoinsManager> CoinsManager::instance;

void CoinsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void CoinsManager::Start() {
    GetCoinsData();
}

void CoinsManager::GetCoinsData() {
    coinsAmount = Storage::Current().GetInt(SaveKeys::kCoins);
}

}  // namespace game
