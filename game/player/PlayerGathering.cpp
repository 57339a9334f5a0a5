// PlayerMovement's gathering: a chop at a tree and a mining swing at a rock, each a timed action
// with its animation and sound.

#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerMovement.h"

using namespace engine;

namespace game {

// ---- Gathering -----------------------------------------------------------------------------

bool PlayerMovement::StartGatheringSwing(bool& flag, float& counter, float seconds, const char* parameter) {
    if (IsAnyActionRunning()) return false;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    flag = true;
    counter = seconds;
    SetAnimBool(parameter, true);
    return true;
}

void PlayerMovement::WoodCutting() {
    if (!StartGatheringSwing(isWoodCutting, woodCuttingCounter, woodCuttingTime, "isWoodCutting")) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChopWoodSound();
}

void PlayerMovement::Mining() {
    if (!StartGatheringSwing(isMining, miningCounter, miningTime, "isMining")) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->mineStoneSound();
}

}  // namespace game
