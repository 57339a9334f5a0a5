/*
 * Plays background sound on two sources, music and ambience, by running volume fades as sequences
 * that advance a step per frame. The fade and switch calls do not wait for a fade to end; the
 * sequences they start carry on over later frames. LayerSwitch trades one layer for the other,
 * while CrossFade swaps the clip within one layer. musicCurrentLocation decides, through ListFor,
 * which score list a random draw uses, and curMusicType tells LayerSwitch which layer to leave.
 */
#include "game/audio/MusicManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/SoundClipCache.h"
#include "game/core/ManagerRegistration.h"

using namespace engine;

namespace game {

ObjectRef<MusicManager> MusicManager::instance;

void MusicManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one Music Manager in the scene!");
}

void MusicManager::UpdateMusicLocation(MusicLocation musicLocation) {
    if (ToInt(musicLocation) < 0 || ToInt(musicLocation) > 3) return;
    musicCurrentLocation = musicLocation;
}

// Gives null for a type other than music and ambience, or a location outside the four cases; both
// random draws test for that before they use the list.
const std::vector<std::string>* MusicManager::ListFor(MusicType type) const {
    bool isMusic = type == MusicType::Music;
    if (!isMusic && type != MusicType::Ambience) return nullptr;
    switch (musicCurrentLocation) {
        case MusicLocation::Island:
            return isMusic ? &islandMusic : &islandAmbience;
        case MusicLocation::Dungeon:
            return isMusic ? &dungeonMusic : &dungeonAmbience;
        case MusicLocation::Desert:
            return isMusic ? &desertMusic : &desertAmbience;
        case MusicLocation::Snowpeaks:
            return isMusic ? &snowpeaksMusic : &snowpeaksAmbience;
    }
    return nullptr;
}

// `index` is not checked here, so callers keep it from 0 to below the list's size.
AudioClip MusicManager::ClipAt(const std::vector<std::string>& list, int index) const {
    return SoundClipCache::Shared().Get(dataDir + "/" + list[static_cast<size_t>(index)],
                                        SoundFileType::Score);
}

AudioClip MusicManager::ReturnRandomClipByType(MusicType musicType) {
    const std::vector<std::string>* list = ListFor(musicType);
    // The draw runs from 1 up to the list's length, so a list needs two clips; with fewer the
    // current clip stays.
    if (!list || list->size() < 2) return {};
    int index = Random::Shared().Range(1, static_cast<int>(list->size()));
    return ClipAt(*list, index);
}

void MusicManager::SwitchBetweenMusicTypes(float fadeOutDelay) {
    StartSequence(LayerSwitch(fadeOutDelay));
}

// curMusicType flips before the wait, so ReturnCurMusicType already names the incoming layer while
// the old one is still fading.
Sequence MusicManager::LayerSwitch(float fadeOutDelay) {
    if (curMusicType == MusicType::Music) {
        FadeOutMusic(fadeOutDelay);
        curMusicType = MusicType::Ambience;
    } else {
        FadeOutAmbience(fadeOutDelay);
        curMusicType = MusicType::Music;
    }
    // The wait is 1 s whatever the fade's length. With a delay of 3 s the new layer starts at 1 s
    // while the old one falls until 3 s; they overlap without conflict because they use different
    // sources. The clip is drawn after the wait, so a location set during that second still
    // counts.
    co_await Wait(1.0f);
    AudioClip clip = ReturnRandomClipByType(curMusicType);
    if (curMusicType == MusicType::Ambience) {
        FadeInAmbience(clip, fadeOutDelay);
    } else {
        FadeInMusic(clip, fadeOutDelay);
    }
}

// An empty clip, as a draw from too short a list returns, leaves the source's clip and volume as
// they are. The clip is set before the fade starts because Fade is what calls Play.
void MusicManager::FadeInMusic(const AudioClip& audioClip, float duration) {
    AudioSource* source = music.Get();
    if (!source || !audioClip) return;
    source->clip = audioClip;
    StartFade(true, *source, duration);
}

void MusicManager::FadeInAmbience(const AudioClip& audioClip, float duration) {
    AudioSource* source = ambience.Get();
    if (!source || !audioClip) return;
    source->clip = audioClip;
    StartFade(true, *source, duration);
}

void MusicManager::FadeOutMusic(float duration) {
    if (AudioSource* source = music.Get()) StartFade(false, *source, duration);
}

void MusicManager::FadeOutAmbience(float duration) {
    if (AudioSource* source = ambience.Get()) StartFade(false, *source, duration);
}

void MusicManager::FadeMusic(bool isFadeIn, AudioSource& audioSource, float duration) {
    StartFade(isFadeIn, audioSource, duration);
}

void MusicManager::StartFade(bool isFadeInRef, AudioSource& audioSource, float duration) {
    StartSequence(Fade(isFadeInRef, ObjectRef<AudioSource>(audioSource), duration));
}

// The source is held as an ObjectRef and looked up again after every wait, since the object may go
// away between frames and a plain pointer would then dangle.
Sequence MusicManager::Fade(bool isFadeIn, ObjectRef<AudioSource> sourceRef, float duration) {
    AudioSource* source = sourceRef.Get();
    if (!source) co_return;
    float target = isFadeIn ? kFadeInVolume : 0.0f;
    if (isFadeIn) {
        source->Play();
        source->volume = 0.0f;
    } else {
        source->volume = 1.0f;  // a fade-out always falls from full volume
    }
    float start = source->volume;
    float elapsed = 0.0f;
    // Linear in elapsed time: 0.5 s into a 2 s fade-in the volume is 0.7 * 0.25 = 0.175, and a
    // fade-out of that length is at 0.75. The min stops a long last frame from overshooting the
    // target.
    while (elapsed < duration) {
        elapsed += Time::deltaTime;
        if (AudioSource* s = sourceRef.Get()) {
            s->volume = start + (target - start) * std::min(1.0f, elapsed / duration);
        }
        co_await WaitFrames(1);
    }
    // With a duration of 0 the loop never runs, and this line alone brings the volume to its
    // target. A fade-out ends at volume 0 without stopping the source; StopMusic and StopAmbience
    // do that.
    if (AudioSource* s = sourceRef.Get()) s->volume = target;
}

// ---- Cross-fades ----------------------------------------------------------------------------

void MusicManager::SwitchMusic(const AudioClip& audioClipToPlay, float fadeInDuration,
                               float fadeOutDuration) {
    StartSequence(CrossFade(MusicType::Music, audioClipToPlay, fadeInDuration, fadeOutDuration));
}

void MusicManager::SwitchAmbience(const AudioClip& audioClipToPlay, float fadeInDuration,
                                  float fadeOutDuration) {
    StartSequence(CrossFade(MusicType::Ambience, audioClipToPlay, fadeInDuration, fadeOutDuration));
}

// The clip is taken by value because the sequence uses it after its wait, when the caller's own
// clip may no longer exist.
Sequence MusicManager::CrossFade(MusicType layer, AudioClip clip, float fadeInDuration,
                                 float fadeOutDuration) {
    const bool isMusic = layer == MusicType::Music;
    if (isMusic) {
        FadeOutMusic(fadeOutDuration);
    } else {
        FadeOutAmbience(fadeOutDuration);
    }
    // Both fades act on the same source, so the fade-out has to finish before the clip is replaced
    // and the volume restarts from 0. A 5 s fade-out gives a wait of 5.2 s; the extra 0.2 s covers
    // a last step that lands slightly late.
    co_await Wait(fadeOutDuration + 0.2f);
    if (isMusic) {
        FadeInMusic(clip, fadeInDuration);
    } else {
        FadeInAmbience(clip, fadeInDuration);
    }
}

void MusicManager::SwitchRandomMusic() {
    SwitchRandom(MusicType::Music);
}

void MusicManager::SwitchRandomAmbience() {
    SwitchRandom(MusicType::Ambience);
}

void MusicManager::SwitchRandom(MusicType layer) {
    struct Draw {
        const char* place;
        int lowestMusic;
    };
    Draw draw;
    switch (musicCurrentLocation) {
        case MusicLocation::Island:
            draw = {"island", 0};
            break;
        case MusicLocation::Dungeon:
            draw = {"dungeon", 1};
            break;
        case MusicLocation::Desert:
            draw = {"desert", 1};
            break;
        default:
            return;  // the snow peaks keep what plays
    }
    const bool isMusic = layer == MusicType::Music;
    const std::vector<std::string>* list = ListFor(layer);
    // `lowest` is the first index the draw may take: 0 for the island's music, 1 for all else
    // drawn here.
    const int lowest = isMusic ? draw.lowestMusic : 1;
    const int count = list ? static_cast<int>(list->size()) : 0;
    // The list must reach past `lowest`. A single clip is enough for the island's music (1 > 0),
    // but a dungeon list of one stops here (1 <= 1).
    if (count <= lowest) return;  // nothing to draw from: the current clip stays
    const int index = Random::Shared().Range(lowest, count);
    const AudioSource* source = isMusic ? music.Get() : ambience.Get();
    // Clips are named after their score file; the name is compared before anything is rendered.
    const std::string drawn = std::filesystem::path((*list)[static_cast<size_t>(index)]).stem().string();
    // A repeat ends the call without a second draw, so the current clip simply plays on.
    if (source && source->clip.Name() == drawn) {
        Log::Info("need to pick a new {} {}", draw.place, isMusic ? "music" : "ambience");
        return;
    }
    AudioClip clip = ClipAt(*list, index);
    if (isMusic) {
        SwitchMusic(clip, 5.0f, 5.0f);
    } else {
        SwitchAmbience(clip, 5.0f, 5.0f);
    }
}

void MusicManager::StopMusic() {
    if (AudioSource* source = music.Get()) source->Stop();
}

void MusicManager::StopAmbience() {
    if (AudioSource* source = ambience.Get()) source->Stop();
}

bool MusicManager::CheckForSameSound(const AudioClip& sound1, const AudioClip& sound2) {
    return sound1.Name() == sound2.Name();
}

}  // namespace game
