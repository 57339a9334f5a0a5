#pragma once

#include <string>

#include "game/core/Enums.h"

namespace engine {
struct Sprite;
}

namespace game {

/// One enchanting crystal as design data.
struct CrystalSO {
    /// Localization key of the crystal's name.
    std::string crystalName;
    /// Localization key of what the crystal does.
    std::string descKey;
    /// A designer's description, not shown.
    std::string crystalDescription;
    /// Atlas name of the picture, and the picture resolved when the scene is built.
    std::string crystalSpriteName;
    const engine::Sprite* crystalSprite = nullptr;
    CrystalType crystalType = CrystalType::PurpleMeleeAttackPower;
    /// Damage points added to a hit, or seconds taken off a cooldown.
    float bonusValue = 0.0f;
    bool isPicked = false;
};

}  // namespace game
