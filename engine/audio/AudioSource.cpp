/*
 * Starts, stops and queries voices that live in the AudioMixer on behalf of a scene object. Only
 * the main voice's id is kept; one-shots are reached through the source pointer they carry. The
 * mixer is looked up at the first sound, so before that there is nothing to stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AudioSource::~AudioSource() {
    // A source destroyed with its scene may skip OnDestroy; its voices must not outlive it.
    if (mixer_) mixer_->StopVoices(*this);
}

AudioMixer& AudioSource::Mixer() {
    if (!mixer_) mixer_ = &Runtime::Current().System<AudioMixer>();
    return *mixer_;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' cannot play while disabled", sceneObject().Name());
        return;
    }
    AudioMixer& mixer = Mixer();
    // The voice may have ended already; StopVoice ignores an id it cannot find.
    if (mainVoice_) mixer.StopVoice(mainVoice_);
    // The pause flag covers the whole source, so this also resumes its paused one-shots.
    paused_ = false;
    double start = pendingStartSeconds_;
    // A start position serves once: after SetTime(2) the first Play begins at 2 s, the next at 0.
    pendingStartSeconds_ = 0.0;
    mainVoice_ = mixer.StartVoice(*this, clip, 1.0f, false, start);
}

void AudioSource::Stop() {
    if (mixer_) mixer_->StopVoices(*this);
    mainVoice_ = 0;
    paused_ = false;
    pendingStartSeconds_ = 0.0;
}

void AudioSource::Pause() {
    // The mixer reads this flag at its next block; audio already queued on the device still plays
    // out.
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return mixer_ && mixer_->HasVoices(*this);
}

void AudioSource::PlayOneShot(const AudioClip& oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' cannot play a one-shot while disabled", sceneObject().Name());
        return;
    }
    // The id is dropped, so a one-shot cannot be stopped singly. Started while paused, it waits
    // for UnPause or Play.
    Mixer().StartVoice(*this, oneShotClip, std::max(0.0f, volumeScale), true);
}

float AudioSource::time() const {
    if (!mixer_ || !mainVoice_) return 0.0f;
    return static_cast<float>(mixer_->VoiceSeconds(mainVoice_));
}

void AudioSource::SetTime(float seconds) {
    double position = std::max(0.0, static_cast<double>(seconds));
    // mainVoice_ keeps its id after the clip ends, so the mixer must confirm that the voice still
    // exists.
    if (mixer_ && mainVoice_ && mixer_->IsVoiceActive(mainVoice_)) {
        mixer_->SetVoiceSeconds(mainVoice_, position);
    } else {
        pendingStartSeconds_ = position;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
