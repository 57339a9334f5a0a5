#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the sound effects (SoundManager) and the music and ambience
/// (MusicManager).
void BuildAudioSection(PlayerBaseBuilder& builder);

}  // namespace game
