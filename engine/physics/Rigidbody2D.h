#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

/// How a body moves. Dynamic bodies are moved by their velocity and pushed by solid colliders;
/// kinematic bodies follow their velocity (or MovePosition) and push without being pushed;
/// static bodies move only when code moves their object.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A physics body for its object and the colliders on it and below it (down to the next body).
/// The world has no gravity. Each physics step writes the body's position (and, without fixed
/// rotation, its rotation) back into the object's transform; moving the object by code between
/// steps teleports the body. Values set before the body exists (before the next physics step)
/// are kept and applied when it is made.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    explicit Rigidbody2D(RigidbodyType2D type);
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    /// Linear velocity in world units per second.
    Vec2 Velocity() const;
    /// Sets the linear velocity (world units per second); a static body ignores it.
    void SetVelocity(Vec2 velocity);

    /// The body's world position (world units).
    Vec2 Position() const;
    /// Teleports the body and its object to a world position at once.
    void SetPosition(Vec2 position);
    /// Moves the body to a world position during the next physics step, colliding on the way
    /// (dynamic bodies stop at walls). The velocity is unchanged afterwards. Moves of more than
    /// 1.5 units in one step teleport instead.
    void MovePosition(Vec2 position);

    /// Pushes a dynamic body: a force (mass x units / s^2) for the next step, or an impulse
    /// (mass x units / s) that changes the velocity at once.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    /// With fixed rotation (the default, a top-down game) contacts never turn the body.
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixedRotation);
    /// Slows the body down by this fraction of its velocity per second (0: no damping).
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    /// Mass of a dynamic body (1 by default), whatever the size of its colliders.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// A body that is not simulated neither moves nor touches anything, nor do its colliders.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vec2 velocity_{};  // kept until the body exists
    bool fixedRotation_ = true;
    float linearDamping_ = 0.0f;
    float mass_ = 1.0f;
    bool simulated_ = true;
    PhysicsWorld* world_ = nullptr;
    BodyState* state_ = nullptr;
};

}  // namespace engine
