#include "game/player/PlayerMovement.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<PlayerMovement> PlayerMovement::instance;

void PlayerMovement::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one PlayerMovement in the scene!");
}

void PlayerMovement::Start() {
    GetPlayerHealthData();
}

void PlayerMovement::GetPlayerHealthData() {
    playerHealth = Storage::Current().GetFloat(SaveKeys::kPlayerHealth);
    if (playerHealth == 0.0f) playerHealth = 50.0f;
}

}  // namespace game
