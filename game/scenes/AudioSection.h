#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the sound effects (SoundManager) and, later, music and ambience.
void BuildAudioSection(PlayerBaseBuilder& builder);

}  // namespace game
