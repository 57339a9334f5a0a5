#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Saves clips as 16-bit PCM WAV files (mono or stereo, the clip's rate), for listening to
/// synthesized sounds outside the game. Samples beyond [-1, 1] are clamped.
class WavWriter {
public:
    WavWriter() = delete;

    /// The bytes of a complete WAV file holding `clip`.
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    /// Writes `clip` to `path`, replacing the file. Returns false (and logs why) on failure.
    static bool Write(const AudioClip& clip, const std::string& path);
};

}  // namespace engine
