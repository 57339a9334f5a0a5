#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;
class AudioSource;

/// Mixes every playing voice (the clips started by audio sources) into stereo output.
/// Everything runs on the main thread: at the end of each frame the mixer renders just enough
/// to keep about 100 ms queued on the attached device. Without a device the voices still
/// advance by each frame's real length, so playback state (IsPlaying, time) follows the frame
/// clock in tests and headless runs. A voice of a deferred clip whose samples are still being
/// made elsewhere is silent and keeps time, so it comes in at the point it would have reached.
/// One per runtime: `Runtime::Current().System<AudioMixer>()`.
///
/// The output passes a peak limiter (instant attack, slow release) that is transparent while
/// the mix stays within [-1, 1] and otherwise lowers the gain, so no sample ever leaves that range.
class AudioMixer : public EngineSystem {
public:
    using VoiceId = uint32_t;
    /// Queue length the mixer tops the device up to, in seconds.
    static constexpr float kQueueSeconds = 0.1f;
    /// Voices beyond this many replace the oldest one-shot.
    static constexpr size_t kMaxVoices = 64;

    AudioMixer();
    ~AudioMixer() override;

    /// Sends the output to `device` (not owned; it must outlive the mixer or be detached with
    /// nullptr). The output rate becomes the device's rate.
    void AttachDevice(AudioDevice* device);
    AudioDevice* Device() const { return device_; }
    /// Output frames per second (the device's, or 44100 without one).
    int SampleRate() const { return sampleRate_; }

    /// Mixes the next `frames` frames into `out` (2 * frames floats, interleaved left/right)
    /// and advances every voice by that much. Called by EndFrame; tests may call it directly.
    void Render(float* out, size_t frames);

    /// The global listener volume in [0, 1]: 0 silences everything. Changes are ramped over
    /// 10 ms of output to avoid a click.
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }

    size_t ActiveVoiceCount() const { return voices_.size(); }

    void EndFrame() override;
    /// Runs after the other systems, so sounds started anywhere in the frame are heard.
    int Order() const override { return 1000; }

    // Voice control, used by AudioSource; game code plays sounds through a source.

    /// Starts `clip` for `source`, which must stop its voices before it is destroyed. The
    /// source's volume, pitch, loop flag (unless `oneShot`) and pause state apply live.
    /// Returns an id that is never reused by this mixer.
    VoiceId StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot,
                       double startSeconds = 0.0);
    /// False once the voice has ended, been stopped or been replaced by a newer one (voice limit).
    bool IsVoiceActive(VoiceId id) const;
    void StopVoice(VoiceId id);
    /// Stops every voice of `source` at once.
    void StopVoices(const AudioSource& source);
    bool HasVoices(const AudioSource& source) const;
    /// Play position of a voice in seconds of its clip (0 if the voice has ended).
    double VoiceSeconds(VoiceId id) const;
    /// Moves a voice; a position past the end of its clip ends it (or wraps, when looping).
    void SetVoiceSeconds(VoiceId id, double seconds);

private:
    struct Voice {
        VoiceId id;
        AudioSource* source;  // the source removes its voices before it goes away
        AudioClip clip;
        double position;  // in frames of the clip
        float volumeScale;
        float lastGain;  // gain used at the end of the previous block; < 0 before the first
        bool oneShot;
        bool finished;
    };

    Voice* FindVoice(VoiceId id);
    const Voice* FindVoice(VoiceId id) const;
    void MixVoice(Voice& voice, float* out, size_t frames, float gain);
    void ApplyLimiter(float* out, size_t frames);

    AudioDevice* device_ = nullptr;
    int sampleRate_ = AudioClip::kSampleRate;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float listenerVolume_ = 1.0f;
    float appliedListenerVolume_ = 1.0f;
    float limiterGain_ = 1.0f;
    double advanceRemainder_ = 0.0;  // fractional frames carried between device-less frames
    std::vector<float> scratch_;
};

}  // namespace engine
