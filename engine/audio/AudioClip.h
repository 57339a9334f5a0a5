#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/DeferredSamples.h"

namespace engine {

/// A sound held in memory: 32-bit float PCM, mono or interleaved stereo, with a name.
/// The samples are immutable and shared, so copying a clip is cheap and a playing voice keeps
/// its samples alive even if the clip it came from is replaced. A default-constructed clip is
/// empty and plays nothing; test it with `if (clip)`.
///
/// A deferred clip (see `Deferred`) knows its name and length at once and gets its samples
/// later from another thread; until then `IsReady` is false, `Samples` is empty and a voice
/// playing it is silent but keeps time.
class AudioClip {
public:
    /// The rate every synthesized clip is made at, in frames per second.
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    /// `samples` holds `channels` (1 or 2) interleaved values per frame, nominally in [-1, 1].
    AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate = kSampleRate);
    /// A clip of `frames` frames whose samples `pending` delivers later (exactly
    /// frames * channels values).
    static AudioClip Deferred(std::string name, int channels, size_t frames,
                              std::shared_ptr<DeferredSamples> pending, int sampleRate = kSampleRate);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Number of frames (one value per channel each).
    size_t Frames() const { return frames_; }
    /// Length in seconds.
    float Length() const { return sampleRate_ > 0 ? static_cast<float>(frames_) / sampleRate_ : 0.0f; }
    /// The interleaved samples (Frames() * Channels() values); empty for an empty clip and for
    /// a deferred clip that is not ready yet.
    std::span<const float> Samples() const {
        if (samples_) return std::span<const float>(*samples_);
        const std::vector<float>* delivered = pending_ ? pending_->Samples() : nullptr;
        // A render that failed delivers nothing; the clip then stays silent.
        if (!delivered || delivered->size() != frames_ * static_cast<size_t>(channels_)) return {};
        return std::span<const float>(*delivered);
    }
    /// The value of one channel at one frame; a mono clip answers the same for both channels.
    /// The clip must be ready.
    float Sample(size_t frame, int channel) const {
        return Samples()[frame * channels_ + (channels_ == 2 ? channel : 0)];
    }
    /// False only for a deferred clip whose samples have not arrived.
    bool IsReady() const { return !pending_ || pending_->IsReady(); }
    /// Blocks until a deferred clip's samples have arrived (tools and tests).
    void WaitUntilReady() const {
        if (pending_) pending_->Wait();
    }

    /// The largest absolute sample value (0 for an empty clip).
    float Peak() const;
    /// The root mean square of all samples (0 for an empty clip).
    float Rms() const;

    bool IsEmpty() const { return frames_ == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    /// Two clips are the same when they share their samples (copies of one clip).
    bool SameSamplesAs(const AudioClip& other) const {
        return samples_ == other.samples_ && pending_ == other.pending_;
    }

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = kSampleRate;
    size_t frames_ = 0;
    std::shared_ptr<const std::vector<float>> samples_;
    std::shared_ptr<const DeferredSamples> pending_;
};

}  // namespace engine
