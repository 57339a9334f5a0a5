/*
 * Turns the list of playing voices into one stereo stream on the main thread. EndFrame works out
 * how many frames are due, from the device's queue or from the frame's length, and calls Render in
 * chunks. Render sums the voices through MixVoice, drops finished ones, then applies the listener
 * volume and the limiter. Positions, gains and the limiter's state carry over between blocks, so
 * blocks must be rendered in playing order. Voices read their source through a raw pointer while
 * mixing, so a source has to stop them before it goes away.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Sizes scratch_, so EndFrame must not ask Render for more than this at once.
constexpr size_t kChunkFrames = 2048;
// Topping up less than this is not worth a call; the queue is refilled next frame.
constexpr float kMinTopUpSeconds = 0.005f;
constexpr float kListenerRampSeconds = 0.01f;
// A time constant: after this long the limiter has recovered about 63% of the missing gain.
constexpr float kLimiterReleaseSeconds = 0.05f;

}  // namespace

AudioMixer::AudioMixer() : scratch_(kChunkFrames * 2) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::AttachDevice(AudioDevice* device) {
    device_ = device;
    // MixVoice divides by this rate, so a missing device or a rate of 0 or less falls back to the
    // clip default.
    sampleRate_ = device && device->SampleRate() > 0 ? device->SampleRate() : AudioClip::kSampleRate;
}

void AudioMixer::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioMixer::VoiceId AudioMixer::StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale,
                                           bool oneShot, double startSeconds) {
    if (voices_.size() >= kMaxVoices) {
        // Voices are kept in start order: drop the oldest one-shot, or the oldest voice of all.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    // Ids start at 1, which leaves 0 free for AudioSource to mean no voice.
    VoiceId id = nextId_++;
    // Position counts clip frames, not output frames: 1.5 s of a 44100 Hz clip is 66150. The gain
    // of -1 marks a voice not mixed yet.
    voices_.push_back(Voice{id, &source, clip, std::max(0.0, startSeconds) * clip.SampleRate(), volumeScale,
                            -1.0f, oneShot, false});
    return id;
}

// The pointer goes into voices_, so it holds only until a voice is added or erased.
AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) {
    for (Voice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

bool AudioMixer::IsVoiceActive(VoiceId id) const {
    return FindVoice(id) != nullptr;
}

void AudioMixer::StopVoice(VoiceId id) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

void AudioMixer::StopVoices(const AudioSource& source) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&source](const Voice& v) { return v.source == &source; }),
                  voices_.end());
}

bool AudioMixer::HasVoices(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&source](const Voice& v) { return v.source == &source; });
}

double AudioMixer::VoiceSeconds(VoiceId id) const {
    const Voice* v = FindVoice(id);
    return v ? v->position / v->clip.SampleRate() : 0.0;
}

void AudioMixer::SetVoiceSeconds(VoiceId id, double seconds) {
    // A position past the end is stored as it is; the next MixVoice that is not paused wraps it or
    // ends the voice.
    if (Voice* v = FindVoice(id)) v->position = std::max(0.0, seconds) * v->clip.SampleRate();
}

void AudioMixer::MixVoice(Voice& voice, float* out, size_t frames, float gain) {
    const AudioSource& source = *voice.source;
    // Leaves position and lastGain untouched, so the voice resumes on the same spot and ramps from
    // its old gain.
    if (source.IsPaused()) return;
    const size_t length = voice.clip.Frames();
    const bool loop = !voice.oneShot && source.loop;
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output steps by 1. At
    // pitch 0 the voice stays on its frame and does not run out.
    const double step = std::max(0.0f, source.pitch) * voice.clip.SampleRate() / sampleRate_;
    const std::span<const float> data = voice.clip.Samples();
    const int channels = voice.clip.Channels();
    const size_t right = channels == 2 ? 1 : 0;

    // Volume changes between blocks are ramped across the block, so fades never step audibly.
    if (data.empty()) {
        // A deferred clip still being made: silent, but it keeps time, so it comes in where it
        // would have been.
        voice.position += step * static_cast<double>(frames);
        if (voice.position >= static_cast<double>(length)) {
            if (loop && length > 0) {
                voice.position = std::fmod(voice.position, static_cast<double>(length));
            } else {
                voice.finished = true;
            }
        }
        voice.lastGain = gain;
        return;
    }
    // A first block starts at its full gain instead of fading in, which keeps the attack of the
    // sound.
    const float startGain = voice.lastGain < 0.0f ? gain : voice.lastGain;
    const float gainStep = (gain - startGain) / static_cast<float>(frames);
    double position = voice.position;
    for (size_t i = 0; i < frames; ++i) {
        // Checked before each read, so index stays below length. fmod also covers a jump of
        // several lengths: 2300 in a clip of 1000 frames becomes 300.
        if (position >= static_cast<double>(length)) {
            if (!loop) {
                voice.finished = true;
                break;
            }
            position = std::fmod(position, static_cast<double>(length));
        }
        const size_t index = static_cast<size_t>(position);
        // At position 2.25, frame 2 is blended a quarter of the way to frame 3: 0.4 and 0.8 give
        // 0.5.
        const float frac = static_cast<float>(position - static_cast<double>(index));
        const float* frame = &data[index * channels];
        float left = frame[0];
        float rightValue = frame[right];
        if (frac > 0.0f) {
            // Linear interpolation towards the next frame (the first again when looping).
            size_t next = index + 1;
            // Without looping, the last frame blends towards silence.
            float nextLeft = 0.0f;
            float nextRight = 0.0f;
            if (next >= length && loop) next = 0;
            if (next < length) {
                nextLeft = data[next * channels];
                nextRight = data[next * channels + right];
            }
            left += (nextLeft - left) * frac;
            rightValue += (nextRight - rightValue) * frac;
        }
        // Counting from i + 1 makes the last frame land on the new gain, where the next block
        // begins: 0 to 1 over four frames gives 0.25, 0.5, 0.75, 1.
        const float g = startGain + gainStep * static_cast<float>(i + 1);
        out[2 * i] += left * g;
        out[2 * i + 1] += rightValue * g;
        position += step;
    }
    // Catches a voice that ends exactly with the block, so this Render removes it rather than the
    // next.
    if (!loop && position >= static_cast<double>(length)) voice.finished = true;
    voice.position = position;
    voice.lastGain = gain;
}

void AudioMixer::ApplyLimiter(float* out, size_t frames) {
    const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(sampleRate_)));
    for (size_t i = 0; i < frames; ++i) {
        float& left = out[2 * i];
        float& right = out[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // Both channels share one gain, set by the louder, so the stereo balance holds. A peak of
        // 2 gives 0.5.
        const float target = peak > 1.0f ? 1.0f / peak : 1.0f;
        if (target < limiterGain_) {
            limiterGain_ = target;  // instant attack: the peak itself is brought down to 1
        } else {
            limiterGain_ += (target - limiterGain_) * release;
        }
        // The clamp only catches float rounding at the ceiling.
        left = std::clamp(left * limiterGain_, -1.0f, 1.0f);
        right = std::clamp(right * limiterGain_, -1.0f, 1.0f);
    }
}

void AudioMixer::Render(float* out, size_t frames) {
    // MixVoice divides by the frame count, so an empty block must stop here.
    if (frames == 0) return;
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& voice : voices_) {
        // Only the source's volume is clamped; a volumeScale above 1 can push the mix over full
        // level, which the limiter then lowers.
        const float gain = std::clamp(voice.source->volume, 0.0f, 1.0f) * voice.volumeScale;
        MixVoice(voice, out, frames, gain);
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.finished; }),
                  voices_.end());

    // At 44100 Hz a step is 1/441, so a full swing takes 441 frames and a smaller change
    // proportionally fewer.
    const float rampStep = 1.0f / (kListenerRampSeconds * static_cast<float>(sampleRate_));
    for (size_t i = 0; i < frames; ++i) {
        if (appliedListenerVolume_ < listenerVolume_) {
            appliedListenerVolume_ = std::min(listenerVolume_, appliedListenerVolume_ + rampStep);
        } else if (appliedListenerVolume_ > listenerVolume_) {
            appliedListenerVolume_ = std::max(listenerVolume_, appliedListenerVolume_ - rampStep);
        }
        out[2 * i] *= appliedListenerVolume_;
        out[2 * i + 1] *= appliedListenerVolume_;
    }
    ApplyLimiter(out, frames);
}

void AudioMixer::EndFrame() {
    size_t frames = 0;
    if (device_) {
        // At 44100 Hz the target is 4410 frames; an empty queue is filled in chunks of 2048, 2048
        // and 314.
        const size_t target = static_cast<size_t>(kQueueSeconds * static_cast<float>(sampleRate_));
        const size_t queued = device_->QueuedFrames();
        if (queued >= target) return;
        frames = target - queued;
        if (frames < static_cast<size_t>(kMinTopUpSeconds * static_cast<float>(sampleRate_))) return;
    } else {
        // Nothing listens: advance the voices by the frame's real length instead.
        const double exact = static_cast<double>(Time::unscaledDeltaTime) * sampleRate_ + advanceRemainder_;
        frames = static_cast<size_t>(std::max(0.0, exact));
        advanceRemainder_ = std::max(0.0, exact) - static_cast<double>(frames);
        if (voices_.empty()) return;
    }
    while (frames > 0) {
        const size_t chunk = std::min(frames, kChunkFrames);
        Render(scratch_.data(), chunk);
        // Without a device the mix is discarded; rendering still matters because it moves and ends
        // the voices.
        if (device_) device_->Queue(scratch_.data(), chunk);
        frames -= chunk;
    }
}

}  // namespace engine
