#include "game/progression/PlayerStatsManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<PlayerStatsManager> PlayerStatsManager::instance;

void PlayerStatsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void PlayerStatsManager::Start() {
    LoadPlayerNameData();
    LoadDurabilityAmountData();
    LoadDungeonsClearedAmountData();
}

void PlayerStatsManager::LoadPlayerNameData() {
    isName = SaveKeys::ReadFlag(SaveKeys::kIsPlayerNameExist);
    playerName = isName ? Storage::Current().GetString(SaveKeys::kPlayerName) : std::string();
}

void PlayerStatsManager::LoadDurabilityAmountData() {
    durabilityAmount = Storage::Current().GetInt(SaveKeys::kDurabilityAmount);
}

void PlayerStatsManager::LoadDungeonsClearedAmountData() {
    dungeonsClearedAmount = Storage::Current().GetInt(SaveKeys::kDungeonsClearedAmount);
}

}  // namespace game
