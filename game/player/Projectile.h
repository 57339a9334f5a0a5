#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A fired range projectile (tag "Projectile"): it flies with the velocity its shooter gave its
/// body and is removed 2 s after it was fired. The first enemy it meets stops it: it plays its
/// "hit" animation and its hit effect, hides its sprite 0.2 s later and goes 2 s after that.
/// Anything that is not an enemy lets it pass. The damage is the enemy's to work out, by the tag.
class Projectile : public engine::Component {
public:
    /// Game seconds from firing to removal, hit or not.
    static constexpr float kLifeTime = 2.0f;
    /// After a hit: seconds until the sprite hides, then until the projectile and effect go.
    static constexpr float kHideSpriteAfter = 0.2f;
    static constexpr float kRemoveAfterHit = 2.0f;

    engine::ObjectRef<engine::Animator> anim;
    engine::ObjectRef<engine::SpriteRenderer> projSprite;
    engine::ObjectRef<engine::Rigidbody2D> rb;
    engine::ObjectRef<engine::Collider2D> boxCollider2D;
    bool isHit = false;
    /// The hit effect, created where the projectile hits.
    engine::ObjectTemplate hitParticles;

    /// Takes its components and starts the removal timer.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Sequence RemoveWhenLifeIsOver();
    engine::Sequence Hit();
    /// Removes the projectile and its hit effect, whichever of the two timers comes first.
    void Remove();

    engine::ObjectRef<engine::SceneObject> particles_;
};

}  // namespace game
