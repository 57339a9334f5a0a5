#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips from a scene object: one main clip (`clip`, started by Play, optionally
/// looping) and any number of overlapping one-shots (PlayOneShot). `volume` and `pitch` are
/// read live by the mixer, so a fade only has to change `volume` each frame. Sounds are not
/// positioned: every source is heard at full level in both ears.
///
/// Disabling or destroying the source (or deactivating its object) stops all its voices.
class AudioSource : public Component {
public:
    /// The clip Play starts; empty means none.
    AudioClip clip;
    /// Volume in [0, 1], applied to the main clip and to every one-shot.
    float volume = 1.0f;
    /// Playback speed factor (1 = as recorded, 2 = an octave up); values below 0 count as 0.
    float pitch = 1.0f;
    /// Whether the main clip starts again from its beginning when it ends.
    bool loop = false;
    /// Starts the main clip whenever the source becomes enabled.
    bool playOnAwake = false;

    ~AudioSource() override;

    /// Starts `clip` from the beginning (or from a position set with SetTime while stopped),
    /// replacing the main clip if it was playing. One-shots keep playing. Does nothing without
    /// a clip or while the source is disabled.
    void Play();
    /// Stops the main clip and every one-shot of this source at once.
    void Stop();
    /// Holds the main clip and the one-shots where they are; UnPause or Play continues.
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused_; }
    /// True while the main clip or any one-shot of this source is sounding (paused counts).
    bool IsPlaying() const;
    /// Plays `oneShotClip` once on top of whatever this source plays, at `volume * volumeScale`.
    /// Overlapping one-shots all sound; they do not loop.
    void PlayOneShot(const AudioClip& oneShotClip, float volumeScale = 1.0f);

    /// Play position of the main clip in seconds (0 when it is not playing).
    float time() const;
    /// Moves the main clip to `seconds`; while stopped, sets where the next Play starts.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioMixer& Mixer();

    AudioMixer* mixer_ = nullptr;
    AudioMixer::VoiceId mainVoice_ = 0;
    double pendingStartSeconds_ = 0.0;
    bool paused_ = false;
};

}  // namespace engine
