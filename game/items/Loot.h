#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/items/LootSettings.h"

namespace engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A thrown loot object: after a short pause it flies out in a few shrinking arcs and lands,
/// and only then (with the default settings) can it be picked up. The object's own sprite is
/// hidden; a "Body" child shows it in the air and a black "Shadow" child stays on the ground
/// under it. The object itself moves along the ground, so both children follow it.
///
/// The pick-up is the object's collider (the Item's trigger): it is switched off when the loot
/// is created, so nothing takes it mid-air, and on again as `settings.pickUpType` says.
class Loot : public engine::Component {
public:
    /// Seconds the object lies still before it is thrown.
    static constexpr float kThrowDelay = 0.6f;
    /// How far the shadow sinks on landing (world units).
    static constexpr float kShadowDrop = 0.05f;

    LootSettings settings;
    /// Arcs started so far.
    int bounces = 0;
    bool isGrounded = true;
    /// Speed along the ground, world units per second.
    engine::Vec2 groundVelocity{};
    /// The body's speed up from the shadow, and the speed the next arc starts from (divided
    /// by YReducer when it starts).
    float verticalVelocity = 0.0f;
    float afterVelocity = 0.0f;

    engine::ObjectRef<engine::SceneObject> t_parent, t_body, t_shadow;
    engine::ObjectRef<engine::Collider2D> pickUpCollision;
    engine::ObjectRef<engine::SpriteRenderer> sprRndCaster, sprRndBody, sprRndShadow;

    /// Switches the pick-up collider off and hides the object's own sprite at once, so the
    /// object cannot be collected before its flight decides.
    void Awake() override;
    /// Creates the body and the shadow and starts the throw.
    void Start() override;
    /// Flies the arc (each frame while not grounded).
    void Update() override;

    /// Starts another throw: the pause, random speeds, the first arc.
    void SimulateDrop();
    /// Begins an arc with this ground speed: one more bounce, and the vertical speed the last
    /// arc started from divided by YReducer.
    void Initialize(engine::Vec2 groundSpeed);
    /// Switches the pick-up collider on.
    void ChangeItemToBeCollectable();

private:
    engine::Sequence Simulate();
    engine::SpriteRenderer& MakeCopy(const char* name, int sortingOrder, engine::Color color);
    /// The body has come down onto the shadow: bounce again or land.
    void HitGround();
};

}  // namespace game
