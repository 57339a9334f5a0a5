#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace game {

/// The melee weapon's hit area (tag "HitBox"), switched on while a melee attack swings. An enemy
/// it touches shakes the camera; the damage is the enemy's to work out, by the tag.
class HitBox : public engine::Component {
public:
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr float kShakeMagnitude = 0.075f;

    /// A hit effect the scene may set; the game does not use it.
    engine::ObjectTemplate hitParticles;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
