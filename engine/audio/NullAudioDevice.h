#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// An audio device for tests and headless runs: it records everything queued and plays
/// nothing. Its queue only shrinks when the test says time has passed (`Consume`).
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    int SampleRate() const override { return sampleRate_; }
    void Queue(const float* interleavedStereo, size_t frames) override;
    size_t QueuedFrames() const override { return queuedFrames_; }

    /// Pretends the device played up to `frames` frames of its queue.
    void Consume(size_t frames) { queuedFrames_ -= frames < queuedFrames_ ? frames : queuedFrames_; }
    /// Every sample ever queued, interleaved stereo.
    const std::vector<float>& Recorded() const { return recorded_; }
    size_t RecordedFrames() const { return recorded_.size() / 2; }
    /// Number of Queue calls so far.
    int QueueCalls() const { return queueCalls_; }

private:
    int sampleRate_;
    size_t queuedFrames_ = 0;
    int queueCalls_ = 0;
    std::vector<float> recorded_;
};

}  // namespace engine
