#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The 2D physics of one runtime (Box2D inside, zero gravity): `Runtime::Current().System<PhysicsWorld>()`.
///
/// Each physics step it (1) brings Box2D up to date with the scene: new and changed colliders
/// and bodies, and every object that code moved since the last step; (2) steps the simulation;
/// (3) writes dynamic and kinematic bodies back into their transforms; (4) works out which
/// trigger overlaps began, lasted or ended and which solid contacts began; and (5) only then calls
/// the trigger and collision callbacks, so callbacks may freely destroy or deactivate objects.
///
/// A trigger pair counts when at least one of the two colliders belongs to a dynamic or
/// kinematic Rigidbody2D; colliders of the same body never meet. Callbacks skip components that
/// are disabled, on inactive objects or on objects being destroyed, and a scene being unloaded
/// sends no exit calls to its own objects.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float step) override;

    /// Brings the physics world up to date with the scene (new colliders, objects moved by code)
    /// without stepping. Queries call it themselves.
    void SyncTransforms();

    /// Every collider that overlaps the circle (world units), in the order they were enabled.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter = {});
    /// Every collider that overlaps the axis-aligned box (centre and full size, world units).
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, const QueryFilter& filter = {});
    /// Every collider that contains the world point.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
    /// The nearest collider hit by a ray from `origin` along `direction` within `distance` world
    /// units. Colliders that contain the origin are not hit.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        const QueryFilter& filter = {});

    /// Number of trigger overlaps currently known (diagnostics and tests).
    size_t TriggerPairCount() const;

    // Called by the components themselves when they are enabled, disabled or changed.
    void AddCollider(Collider2D& collider);
    /// Removes a collider; the colliders it overlapped get OnTriggerExit2D unless `sendExitCalls`
    /// is false (a component being destroyed without having been disabled).
    void RemoveCollider(Collider2D& collider, bool sendExitCalls = true);
    void MarkColliderChanged(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void MarkBodyChanged(Rigidbody2D& body);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
