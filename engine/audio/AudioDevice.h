#pragma once

#include <cstddef>

namespace engine {

/// An audio output that plays interleaved stereo float samples queued from the main thread.
/// The mixer keeps a short queue filled once per frame, so no callback runs on another thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Output frames per second.
    virtual int SampleRate() const = 0;
    /// Appends `frames` stereo frames (2 * frames floats, left then right, in [-1, 1]) to the
    /// play queue. The data is copied before the call returns.
    virtual void Queue(const float* interleavedStereo, size_t frames) = 0;
    /// Frames queued and not yet played.
    virtual size_t QueuedFrames() const = 0;
};

}  // namespace engine
