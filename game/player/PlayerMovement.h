#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The player character, on the scene object "Player" (tag "Player"). So far only its health,
/// which it loads at start; movement, actions and input come with the player's own issues.
class PlayerMovement : public engine::Component {
public:
    static engine::ObjectRef<PlayerMovement> instance;

    /// Current health; the maximum is the health bar's.
    float playerHealth = 0.0f;

    void Awake() override;
    void Start() override;

    /// Loads "PlayerHealth"; a stored 0.0, like an absent value, becomes 50.
    void GetPlayerHealthData();
};

}  // namespace game
