#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the storage chest: its slots and its panel beside the bag in the
/// inventory panel, and the chest in the world with its bubble. Builds after the items section
/// (the inventory panel) and the player section (the home island).
void BuildChestStorageSection(PlayerBaseBuilder& builder);

}  // namespace game
