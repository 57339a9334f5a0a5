/*
 * Takes a projectile from its first frame to its removal with two timed sequences that can
 * overlap. Start caches the components and begins the lifetime timer; the first trigger contact
 * with an enemy sets isHit and begins the hit sequence. Both sequences end in Remove, which
 * therefore checks whether each object is already on its way out.
 */
#include "game/player/Projectile.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace game {

void Projectile::Start() {
    anim = sceneObject().GetComponent<Animator>();
    projSprite = sceneObject().GetComponent<SpriteRenderer>();
    rb = sceneObject().GetComponent<Rigidbody2D>();
    boxCollider2D = sceneObject().GetComponent<Collider2D>();
    StartSequence(RemoveWhenLifeIsOver());
}

Sequence Projectile::RemoveWhenLifeIsOver() {
    // Counts from Start and is not stopped by a hit: a hit at 0.5 s would end its own sequence at
    // 0.5 + 0.2 + 2.0 = 2.7 s, so this timer removes the projectile first, at 2.0 s.
    co_await Wait(kLifeTime);
    Remove();
}

void Projectile::Remove() {
    if (SceneObject* effect = particles_.Get(); effect && !effect->IsDestroyRequested()) Destroy(effect);
    if (!sceneObject().IsDestroyRequested()) Destroy(&sceneObject());
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
    if (isHit || !other.CompareTag("Enemy")) return;
    isHit = true;
    // One hit only: its own trigger area goes off.
    if (Collider2D* area = boxCollider2D.Get()) area->SetEnabled(false);
    StartSequence(Hit());
}

Sequence Projectile::Hit() {
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    if (Animator* animator = anim.Get()) animator->SetTrigger("hit");
    if (hitParticles && SceneManager::HasCurrent()) {
        const Vec3 at = transform().Position();
        SceneObject& effect = SceneManager::Current().Instantiate(hitParticles, {at.x, at.y, -1.0f});
        if (auto* system = effect.GetComponent<ParticleSystem>()) system->Play();
        particles_ = &effect;
    }
    co_await Wait(kHideSpriteAfter);
    if (SpriteRenderer* sprite = projSprite.Get()) sprite->SetEnabled(false);
    co_await Wait(kRemoveAfterHit);
    Remove();
}

}  // namespace game
