/*
 * Keeps a component's physics settings usable whether or not its Box2D body exists. Enabling hands
 * the component to the physics world, and state_ leads to the body once there is one. Velocity and
 * position calls act on that body when it is present and otherwise fall back to the stored
 * velocity or the object's transform. Type, mass, damping and similar settings are stored here,
 * and an enabled component then tells the world that it changed.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : type_(type) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    world_ = &Runtime::Current().System<PhysicsWorld>();
    world_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (!world_) return;
    // Velocity() reads the live body, so this has to come before RemoveBody. Clearing world_ as
    // well keeps the destructor from removing the same body again.
    velocity_ = Velocity();  // kept for when the body comes back
    PhysicsWorld* world = std::exchange(world_, nullptr);
    world->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (world_) world_->MarkBodyChanged(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    if (state_ && state_->body) return FromB2(state_->body->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (state_ && state_->body) state_->body->SetLinearVelocity(ToB2(velocity));
}

Vec2 Rigidbody2D::Position() const {
    if (state_ && state_->body) return FromB2(state_->body->GetPosition());
    return transform().Position().XY();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (state_ && state_->body) {
        state_->body->SetTransform(ToB2(position), state_->body->GetAngle());
        state_->syncedPosition = t.Position();
        // Drops a pending MovePosition target, which would otherwise still be waiting after the
        // teleport.
        state_->hasMoveTarget = false;
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!state_) {
        SetPosition(position);
        return;
    }
    state_->hasMoveTarget = true;
    state_->moveTarget = position;
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (state_ && state_->body) state_->body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (state_ && state_->body) {
        state_->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    } else if (type_ == RigidbodyType2D::Dynamic) {
        // Without a body the impulse goes into the stored velocity as impulse / mass: (3, 0) on
        // mass 2 adds (1.5, 0). AddForce has no such fallback and does nothing then.
        velocity_ += impulse * (1.0f / std::max(mass_, 1e-4f));
    }
}

void Rigidbody2D::SetFixedRotation(bool fixedRotation) {
    if (fixedRotation == fixedRotation_) return;
    fixedRotation_ = fixedRotation;
    if (world_) world_->MarkBodyChanged(*this);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    if (damping == linearDamping_) return;
    linearDamping_ = std::max(damping, 0.0f);
    if (world_) world_->MarkBodyChanged(*this);
}

void Rigidbody2D::SetMass(float mass) {
    if (mass == mass_) return;
    mass_ = std::max(mass, 1e-4f);
    if (world_) world_->MarkBodyChanged(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (world_) world_->MarkBodyChanged(*this);
}

}  // namespace engine
