#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: 32-bit float PCM, mono or interleaved stereo, with a name.
/// The samples are immutable and shared, so copying a clip is cheap and a playing voice keeps
/// its samples alive even if the clip it came from is replaced. A default-constructed clip is
/// empty and plays nothing; test it with `if (clip)`.
class AudioClip {
public:
    /// The rate every synthesized clip is made at, in frames per second.
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    /// `samples` holds `channels` (1 or 2) interleaved values per frame, nominally in [-1, 1].
    AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate = kSampleRate);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Number of frames (one value per channel each).
    size_t Frames() const { return frames_; }
    /// Length in seconds.
    float Length() const { return sampleRate_ > 0 ? static_cast<float>(frames_) / sampleRate_ : 0.0f; }
    /// The interleaved samples (Frames() * Channels() values); empty for an empty clip.
    std::span<const float> Samples() const {
        return samples_ ? std::span<const float>(*samples_) : std::span<const float>();
    }
    /// The value of one channel at one frame; a mono clip answers the same for both channels.
    float Sample(size_t frame, int channel) const {
        return (*samples_)[frame * channels_ + (channels_ == 2 ? channel : 0)];
    }

    /// The largest absolute sample value (0 for an empty clip).
    float Peak() const;
    /// The root mean square of all samples (0 for an empty clip).
    float Rms() const;

    bool IsEmpty() const { return frames_ == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    /// Two clips are the same when they share their samples (copies of one clip).
    bool SameSamplesAs(const AudioClip& other) const { return samples_ == other.samples_; }

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = kSampleRate;
    size_t frames_ = 0;
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine
