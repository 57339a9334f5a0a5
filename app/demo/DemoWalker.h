#pragma once

#include "engine/scene/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

/// The demo's walking character: moves its body by the keyboard axes or a gamepad stick (or
/// an on-screen stick, when one reports a direction) and steers its walk animation.
class DemoWalker : public engine::Component {
public:
    /// World units per second.
    float speed = 4.5f;
    /// Set by an on-screen joystick on touch layouts; zero when untouched.
    engine::Vec2 touchDirection{};

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Vec2 ReadDirection() const;

    engine::Rigidbody2D* body_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Vec2 direction_{};
};
