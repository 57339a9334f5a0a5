#pragma once

// Box2D's side of the physics components. Only engine/physics/*.cpp include this header;
// nothing outside the physics module sees a Box2D type.

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The Box2D body behind a Rigidbody2D, owned by the PhysicsWorld.
struct BodyState {
    Rigidbody2D* component = nullptr;
    /// Position in the world's list of bodies.
    size_t index = 0;
    b2Body* body = nullptr;
    /// The object's world pose when it was last pushed into or read from the body; a
    /// difference at the next step means code moved the object.
    Vec3 syncedPosition{};
    float syncedRotation = 0.0f;
    bool hasMoveTarget = false;
    Vec2 moveTarget{};
    b2Vec2 velocityBeforeMove{0.0f, 0.0f};
    /// Fixtures or mass changed: the mass must be set again.
    bool massDirty = true;
    /// Body settings (type, damping, rotation, simulated) changed.
    bool settingsDirty = true;
};

/// The Box2D side of a Collider2D, owned by the PhysicsWorld. A solid collider is a fixture on
/// its body; a trigger is only a shape placed by its body, kept out of Box2D's broad phase (the
/// world finds trigger overlaps and answers queries about triggers itself), so moving triggers
/// cost Box2D nothing.
struct ColliderState {
    Collider2D* component = nullptr;
    /// Position in the world's list of colliders.
    size_t index = 0;
    /// Enable order; trigger pairs and query results are sorted by it.
    uint32_t id = 0;
    /// The solid collider's fixture; null for a trigger.
    b2Fixture* fixture = nullptr;
    /// The collider's outline relative to `body` while it is built (the fixture's shape, or
    /// `triggerBox` / `triggerCircle`); null while it is not.
    const b2Shape* shape = nullptr;
    b2PolygonShape triggerBox;
    b2CircleShape triggerCircle;
    /// The body that places the shape: the attached Rigidbody2D's, or `ownBody`.
    b2Body* body = nullptr;
    /// For a collider without a Rigidbody2D: the static body this collider owns.
    b2Body* ownBody = nullptr;
    BodyState* attached = nullptr;
    /// The outline or settings changed, or the shape must be rebuilt on another body.
    bool dirty = true;
    /// The geometry the fixture was built with, relative to its body.
    Vec2 builtCenter{};
    float builtAngle = 0.0f;
    Vec2 builtScale{1.0f, 1.0f};
    /// For `ownBody`: the object's pose when last pushed.
    Vec3 syncedPosition{};
    float syncedRotation = 0.0f;
};

/// True for a built collider that Box2D does not know (a trigger).
inline bool IsOutsideBox2D(const ColliderState& c) {
    return c.shape && !c.fixture;
}

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
