#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Score.h"

namespace engine {

/// Renders a Score into one stereo 44100 Hz clip that loops without a click: sound that rings
/// past the loop end (note releases, hits, late bird calls) is wrapped around and mixed into
/// the start, continuous textures are cross-faded over the seam, and a last few-sample blend
/// makes the final sample lead smoothly into the first. Deterministic for a given score.
class MusicSequencer {
public:
    MusicSequencer() = delete;

    /// Renders the whole loop into a new clip called `name` (LoopSeconds() long). Costs tens
    /// of milliseconds per second of music in an optimized build; call at load time.
    static AudioClip Render(const Score& score, const std::string& name);
    /// The same loop as interleaved stereo samples (LoopFrames() frames). Touches nothing but
    /// `score` and its own buffers, so it may run on any thread; needs about twice the loop's
    /// size in memory while it works, the loop's size once done. With `stop` given, a render
    /// that sees it set gives up between notes (or every few thousand frames of a texture) and
    /// returns no samples, so a game that quits does not wait for a minute of music.
    static std::vector<float> RenderSamples(const Score& score, const std::atomic<bool>* stop = nullptr);
    /// Length of the rendered loop in frames, known before rendering.
    static size_t LoopFrames(const Score& score);
};

}  // namespace engine
