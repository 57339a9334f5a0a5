/*
 * Ties a collider component to the physics world: enabling registers it, disabling or destruction
 * removes it, and each setter that really changes a value marks it as changed. The geometric
 * queries read the built shape through the collider's state and give an empty result while there
 * is none.
 */
#include "engine/physics/Collider2D.h"

#include "engine/app/Runtime.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Normally OnDisable has removed it already; this covers a component dropped without one.
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
    world_ = &Runtime::Current().System<PhysicsWorld>();
    world_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    // The pointer is cleared before the removal, so a nested OnDisable during that call returns at
    // the check above, and the destructor does not remove the collider again.
    PhysicsWorld* world = std::exchange(world_, nullptr);
    world->RemoveCollider(*this);
}

// While the collider is in no world there is nobody to tell, and a setter merely stores its value.
void Collider2D::MarkShapeChanged() {
    if (world_) world_->MarkColliderChanged(*this);
}

void Collider2D::SetTrigger(bool isTrigger) {
    if (isTrigger == isTrigger_) return;
    isTrigger_ = isTrigger;
    MarkShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetCategoryBits(uint32_t bits) {
    if (bits == categoryBits_) return;
    categoryBits_ = bits;
    MarkShapeChanged();
}

void Collider2D::SetMaskBits(uint32_t bits) {
    if (bits == maskBits_) return;
    maskBits_ = bits;
    MarkShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (friction == friction_) return;
    friction_ = friction;
    MarkShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    MarkShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // With a built shape, the body it was built on is the answer, even if that is none; otherwise
    // the object hierarchy is searched upward.
    if (state_ && state_->shape) return state_->attached ? state_->attached->component : nullptr;
    return sceneObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::CompareTag(const std::string& tag) const {
    return sceneObject().CompareTag(tag);
}

Rect Collider2D::Bounds() const {
    if (!state_ || !state_->shape) return {};
    b2AABB box;
    // Child index 0 suffices because boxes and circles are single-child shapes.
    state_->shape->ComputeAABB(&box, state_->body->GetTransform(), 0);
    // Converts two corners to corner plus extent: (1, 2) to (4, 6) gives {1, 2, 3, 4}.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    return state_ && state_->shape && state_->shape->TestPoint(state_->body->GetTransform(), ToB2(point));
}

}  // namespace engine
