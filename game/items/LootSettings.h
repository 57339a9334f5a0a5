#pragma once

#include <string>

#include "game/core/Enums.h"

namespace game {

/// How a thrown loot object flies: its arcs, speeds and when it can be picked up.
struct LootSettings {
    /// Divides the vertical speed at the throw and at each bounce.
    float YReducer = 1.5f;
    /// Divides the ground speed at each bounce.
    float XReducer = 1.5f;
    /// Arcs flown, the throw included.
    int numberOfBounces = 3;
    /// Upper bound of the initial vertical speed (world units per second).
    float velocity = 10.0f;
    /// Bound of each ground-speed component (world units per second).
    float horizontalForce = 2.0f;
    /// Vertical acceleration, world units per second squared.
    float gravity = -30.0f;
    /// The collector's tag; the pick-up itself is the Item's.
    std::string collectorTag = "Player";
    /// When the pick-up collider comes on: at the throw, on landing, or never by the loot.
    PickUpType pickUpType = PickUpType::AFTER;
    /// Lower the shadow a little on landing, so it shows under the object.
    bool shadow = true;
    /// Kept with the settings; the flight does not read it.
    float destroyTime = 0.0f;
};

}  // namespace game
