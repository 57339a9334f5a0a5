#include "game/player/Projectile.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace game {

void Projectile::Update() {
    age_ += Time::deltaTime;
    if (age_ >= lifeTime && !sceneObject().IsDestroyRequested()) Destroy(&sceneObject());
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
    // Its shooter and other trigger areas (pick-ups, the magnet, spots) do not stop it.
    if (other.IsTrigger() || other.CompareTag("Player")) return;
    if (!sceneObject().IsDestroyRequested()) Destroy(&sceneObject());
}

}  // namespace game
