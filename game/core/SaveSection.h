#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Slots of the bag and of the storage chest until the inventory defines its rows.
inline constexpr int kInventorySlotCount = 36;
inline constexpr int kChestSlotCount = 24;

/// Adds to "PlayerBase" the saved game (SaveBasicInfo on "_SaveBasicInfo"), the managers whose
/// saved fields it writes, each on its host object, the player ("Player", tag "Player") and the
/// new-game question. Reads the design data under `<dataDir>/design`; throws DataError.
void BuildSaveSection(PlayerBaseBuilder& builder);

}  // namespace game
