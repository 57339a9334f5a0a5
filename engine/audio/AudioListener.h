#pragma once

namespace engine {

/// The one listener of the game. Its volume multiplies everything the mixer plays: 1 is full
/// level, 0 silences effects, music and ambience alike (the game's sound option). The value
/// is kept in the current runtime's AudioMixer, so each runtime (and test) starts at 1.
/// Call only while a Runtime exists.
class AudioListener {
public:
    AudioListener() = delete;

    /// Sets the global volume, clamped to [0, 1].
    static void SetVolume(float volume);
    static float GetVolume();
};

}  // namespace engine
