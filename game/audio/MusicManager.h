#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Background sound in two layers on two sources, music and ambience, with one list of each
/// per music location. A location change switches layers: the current one fades out and a
/// random clip of the other, from the new location's list, fades in. Clips are rendered from
/// their score files the first time they are picked (a tune is a minute of audio).
class MusicManager : public engine::Component {
public:
    static engine::ObjectRef<MusicManager> instance;
    static constexpr const char* kHostName = "_MusicManager";

    /// Score files of each list, relative to the data folder, in list order.
    std::vector<std::string> islandMusic, dungeonMusic, desertMusic, snowpeaksMusic;
    std::vector<std::string> islandAmbience, dungeonAmbience, desertAmbience, snowpeaksAmbience;
    engine::ObjectRef<engine::AudioSource> music;
    engine::ObjectRef<engine::AudioSource> ambience;
    MusicLocation musicCurrentLocation = MusicLocation::Island;
    MusicType curMusicType = MusicType::Music;
    /// The folder the score paths are relative to.
    std::string dataDir;

    /// Volume a fade-in ends at.
    static constexpr float kFadeInVolume = 0.7f;

    void Awake() override;

    /// Sets the location; values outside the four locations are ignored.
    void UpdateMusicLocation(MusicLocation musicLocation);
    /// The layer switch: the current layer fades out over `fadeOutDelay`, then after 1 s a
    /// random clip of the other layer fades in over as long.
    void SwitchBetweenMusicTypes(float fadeOutDelay);
    /// A random clip of that layer for the current location, never the list's first; an empty
    /// clip when there is none to draw.
    engine::AudioClip ReturnRandomClipByType(MusicType musicType);
    void FadeInMusic(const engine::AudioClip& audioClip, float duration);
    void FadeInAmbience(const engine::AudioClip& audioClip, float duration);
    void FadeOutMusic(float duration);
    void FadeOutAmbience(float duration);
    void FadeMusic(bool isFadeIn, engine::AudioSource& audioSource, float duration);
    /// One fade of a source, a step per frame: in from 0 to 0.7 (playing it), out from 1 to 0.
    void StartFade(bool isFadeInRef, engine::AudioSource& audioSource, float duration);
    void StopMusic();
    void StopAmbience();
    void UpdateCurMusicType(MusicType musicType) { curMusicType = musicType; }
    /// Cross-fades the music source to another clip: it fades out over `fadeOutDuration`,
    /// 0.2 s after that the new clip fades in over `fadeInDuration`.
    void SwitchMusic(const engine::AudioClip& audioClipToPlay, float fadeInDuration, float fadeOutDuration);
    /// The same for the ambience source.
    void SwitchAmbience(const engine::AudioClip& audioClipToPlay, float fadeInDuration,
                        float fadeOutDuration);
    /// Replaces the playing music with a random other tune of the current location (5 s out,
    /// 5 s in). The island's draw may take its first tune, the dungeon's and the desert's not;
    /// in the snow peaks nothing changes. A draw of the tune already playing is logged and
    /// changes nothing.
    void SwitchRandomMusic();
    /// The same for the ambience; every list's first clip is left out of its draw.
    void SwitchRandomAmbience();
    MusicLocation ReturnCurrentLocation() const { return musicCurrentLocation; }
    MusicType ReturnCurMusicType() const { return curMusicType; }
    static bool CheckForSameSound(const engine::AudioClip& sound1, const engine::AudioClip& sound2);

private:
    const std::vector<std::string>* ListFor(MusicType type) const;
    engine::AudioClip ClipAt(const std::vector<std::string>& list, int index) const;
    engine::Sequence LayerSwitch(float fadeOutDelay);
    engine::Sequence CrossFade(MusicType layer, engine::AudioClip clip, float fadeInDuration,
                               float fadeOutDuration);
    void SwitchRandom(MusicType layer);
    engine::Sequence Fade(bool isFadeIn, engine::ObjectRef<engine::AudioSource> source, float duration);
};

}  // namespace game
