/*
 * Appends queued frames to a recording that Consume leaves whole; only the queued count shrinks.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Queue(const float* interleavedStereo, size_t frames) {
    recorded_.insert(recorded_.end(), interleavedStereo, interleavedStereo + frames * 2);
    queuedFrames_ += frames;
    ++queueCalls_;
}

}  // namespace engine
