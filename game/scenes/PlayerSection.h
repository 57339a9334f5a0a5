#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the character with its controls, health bar and camera, coins and pick-ups, and the home island.
void BuildPlayerSection(PlayerBaseBuilder& builder);

}  // namespace game
