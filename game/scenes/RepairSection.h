#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the smith's furnace by the Armoury, where equipment is repaired: the
/// furnace in the world with its bubble, and the repair panel. Builds after the player section
/// (the home island).
void BuildRepairSection(PlayerBaseBuilder& builder);

}  // namespace game
