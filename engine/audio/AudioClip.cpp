/*
 * Builds sound clips from interleaved float samples and measures their loudness. A clip either
 * takes its samples at construction or is made by Deferred, which records the length up front and
 * keeps a handle to samples supplied later. Both ways reject the same bad formats by throwing.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
    // A trailing partial frame cannot be played; drop it rather than read past the end.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    // A frame is one sample per channel: five stereo samples are cut to four, giving two frames.
    frames_ = samples.size() / static_cast<size_t>(channels);
    // Held as shared constant data, so copies of a clip can use one buffer.
    samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
}

AudioClip AudioClip::Deferred(std::string name, int channels, size_t frames,
                              std::shared_ptr<DeferredSamples> pending, int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.channels_ = channels;
    clip.sampleRate_ = sampleRate;
    clip.frames_ = frames;
    clip.pending_ = std::move(pending);
    return clip;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    const std::span<const float> samples = Samples();
    // An empty clip counts as silent, which also avoids dividing by zero below.
    if (samples.empty()) return 0.0f;
    // Summed in double, as a float total would lose small squares over a long clip.
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace engine
