#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A fired range projectile: it flies with the velocity its shooter gave its body and is
/// removed once its lifetime is over or it meets something solid (a wall, a tree, an enemy). What it does to what it hits
/// is for the hit's receiver (enemies, breakables) to decide by its tag "Projectile".
class Projectile : public engine::Component {
public:
    /// Seconds before it disappears.
    float lifeTime = 1.6f;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    float age_ = 0.0f;
};

}  // namespace game
