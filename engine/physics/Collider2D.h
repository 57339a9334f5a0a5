#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class SceneObject;
struct ColliderState;

/// What a collider's outline is, in its object's local units (before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    /// Full width and height of a box.
    Vec2 size{1.0f, 1.0f};
    /// Radius of a circle.
    float radius = 0.5f;
};

/// The contact that `Component::OnCollisionEnter2D` receives, seen from the receiving object.
struct Collision2D {
    /// The other object's collider.
    Collider2D* collider = nullptr;
    /// The receiver's own collider that was touched.
    Collider2D* ownCollider = nullptr;
    /// The object of the other collider.
    SceneObject* otherObject = nullptr;
    /// The body the other collider belongs to, or nullptr for a collider without one.
    Rigidbody2D* rigidbody = nullptr;
    /// A contact point in world units (the middle of the contact points).
    Vec2 point;
    /// Unit normal pointing from the other collider toward the receiver.
    Vec2 normal;
    /// The other body's velocity minus the receiver's at the contact, in world units per second.
    Vec2 relativeVelocity;
};

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
/// above it; without one it is static and stays where its object is (moving the object moves
/// it at the next physics step). The object's scale applies to the collider's size and offset.
///
/// A trigger collider does not push anything; it reports `OnTriggerEnter2D` once when it starts
/// overlapping another collider, `OnTriggerStay2D` on each later physics step while the overlap
/// lasts and `OnTriggerExit2D` once when it ends. Two solid colliders that start touching report
/// `OnCollisionEnter2D`. These calls go to every enabled component of both objects (and of the
/// object that carries the body, if that is another one), after the physics step.
///
/// Enabling the component adds the collider to the physics world and disabling it (or
/// deactivating or destroying its object) removes it; the objects it was overlapping get
/// `OnTriggerExit2D` at once, its own object does not. A body coming or going makes the colliders
/// below it look for their body again; a collider moved under another body with SetParent does so
/// when it is next enabled.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    /// Makes this a trigger (overlap reports only) or a solid collider. Takes effect at the next step.
    void SetTrigger(bool isTrigger);
    /// Centre of the shape relative to the object's position, in the object's local units.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// Collision layers: two colliders meet only when each one's category shares a bit with the
    /// other's mask. Every collider is in category 1 and meets everything by default.
    uint32_t CategoryBits() const { return categoryBits_; }
    void SetCategoryBits(uint32_t bits);
    uint32_t MaskBits() const { return maskBits_; }
    void SetMaskBits(uint32_t bits);

    /// Friction between solid colliders (0 lets bodies slide along walls, the top-down default).
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    /// Restitution between solid colliders: 0 stops dead, 1 bounces back fully.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// The body this collider belongs to, or nullptr for a static collider without one.
    /// Reflects the last physics step or query.
    Rigidbody2D* AttachedRigidbody() const;
    /// Shortcut for `sceneObject().CompareTag(tag)`.
    bool CompareTag(const std::string& tag) const;
    /// The world-space box around the collider (world units), as of the last physics step or query.
    /// Empty (all zero) while the collider is not in the physics world.
    Rect Bounds() const;
    /// True if the world point lies inside the collider, as of the last physics step or query.
    bool OverlapPoint(Vec2 point) const;

    /// The outline the physics world builds this collider from.
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Tells the physics world that the outline changed; derived setters call it.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec2 offset_{};
    uint32_t categoryBits_ = 1u;
    uint32_t maskBits_ = 0xFFFFFFFFu;
    float friction_ = 0.0f;
    float bounciness_ = 0.0f;
    PhysicsWorld* world_ = nullptr;
    ColliderState* state_ = nullptr;
};

}  // namespace engine
