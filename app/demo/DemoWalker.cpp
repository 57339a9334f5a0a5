/*
 * Turns input into animation and movement. Update reads the direction each frame and feeds the
 * animator, and FixedUpdate gives the body the latest direction as a velocity; direction_ is what
 * links them.
 */
#include "DemoWalker.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void DemoWalker::Awake() {
    body_ = GetComponent<Rigidbody2D>();
    animator_ = GetComponent<Animator>();
    sprite_ = GetComponent<SpriteRenderer>();
}

Vec2 DemoWalker::ReadDirection() const {
    Vec2 axes{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    // The axes win over touch. Normalizing gives full speed at whatever tilt, and diagonals are no
    // faster.
    if (axes.SqrLength() > 0.0f) return axes.Normalized();
    // The limit is squared: a touch tilt of 0.2 or less counts as rest.
    return touchDirection.SqrLength() > 0.04f ? touchDirection.Normalized() : Vec2{};
}

void DemoWalker::Update() {
    direction_ = ReadDirection();
    if (!animator_) return;
    animator_->SetFloat("speed", direction_.Length());
    if (direction_.SqrLength() > 0.0f) {
        // Facing follows the stronger axis so diagonal walking keeps a steady sprite.
        bool sideways = std::abs(direction_.x) >= std::abs(direction_.y);
        animator_->SetFloat("moveX", sideways ? (direction_.x > 0 ? 1.0f : -1.0f) : 0.0f);
        animator_->SetFloat("moveY", sideways ? 0.0f : (direction_.y > 0 ? 1.0f : -1.0f));
        if (sprite_ && sideways) sprite_->flipX = direction_.x < 0;
        // Clears the mirroring left over from walking left.
        if (sprite_ && !sideways) sprite_->flipX = false;
    }
}

void DemoWalker::FixedUpdate() {
    if (body_) body_->SetVelocity(direction_ * speed);
}
