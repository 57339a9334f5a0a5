/*
 * Starts a short camera shake when a collider tagged "Enemy" enters the trigger, running the
 * sequence on the CameraShake component itself.
 */
#include "game/player/HitBox.h"

#include "engine/physics/Collider2D.h"
#include "game/player/CameraShake.h"

using namespace engine;

namespace game {

void HitBox::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Enemy")) return;
    if (CameraShake* shake = CameraShake::instance.Get()) {
        shake->StartSequence(shake->Shake(kShakeSeconds, kShakeMagnitude));
    }
}

}  // namespace game
