#pragma once

#include "game/items/InventoryLayout.h"

namespace game {

struct PlayerBaseBuilder;

/// Slots of the inventory (every row, numbered as InventoryLayout says) and of the storage chest.
inline constexpr int kInventorySlotCount = InventoryLayout::kSlotCount;
inline constexpr int kChestSlotCount = 24;

/// Adds to "PlayerBase" the saved game (SaveBasicInfo on "_SaveBasicInfo", with the order in
/// which the managers save and reset), the managers that own the saved game's keys, each on its
/// host object, the player ("Player", tag "Player") and the new-game question. Reads the design data under
/// `<dataDir>/design`; throws DataError.
void BuildSaveSection(PlayerBaseBuilder& builder);

}  // namespace game
