#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthParams.h"

namespace engine {

/// Renders sound effects from SynthParams. Rendering is deterministic: the same parameters
/// always give the same samples. Clips are mono at 44100 Hz and never reach ±1 (loud settings
/// saturate softly instead of clipping).
class Synthesizer {
public:
    Synthesizer() = delete;

    /// Renders the whole effect into a new clip called `name`. Takes roughly 10 ms per second of
    /// sound in an optimized build; call at load time, not every frame.
    static AudioClip Render(const SynthParams& params, const std::string& name);
};

}  // namespace engine
