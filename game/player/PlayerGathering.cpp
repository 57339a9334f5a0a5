// PlayerMovement's gathering: a chop at a tree and a mining swing at a rock, each a timed action
// with its animation and sound.

#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerMovement.h"

using namespace engine;

namespace game {

// ---- Gathering -----------------------------------------------------------------------------

void PlayerMovement::WoodCutting() {
    if (IsAnyActionRunning()) return;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isWoodCutting = true;
    woodCuttingCounter = woodCuttingTime;
    SetAnimBool("isWoodCutting", true);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChopWoodSound();
}

void PlayerMovement::Mining() {
    if (IsAnyActionRunning()) return;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isMining = true;
    miningCounter = miningTime;
    SetAnimBool("isMining", true);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->mineStoneSound();
}

}  // namespace game
