#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the start-up: the intro, the thank-you and new-character panels, the saving overlay
/// and the save and quit buttons.
void BuildStartupSection(PlayerBaseBuilder& builder);

}  // namespace game
