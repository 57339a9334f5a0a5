#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the saved game (SaveBasicInfo) and the managers whose saved fields it writes.
void BuildSaveSection(PlayerBaseBuilder& builder);

}  // namespace game
