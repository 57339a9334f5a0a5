#include "game/audio/SoundClipCache.h"

#include <cmath>
#include <system_error>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"

namespace game {
namespace {

SoundClipCache sharedCache;

/// A 50 ms quiet sine, enough for a voice to be heard starting and ending.
engine::AudioClip StandIn(const std::string& name) {
    constexpr int kFrames = engine::AudioClip::kSampleRate / 20;
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i) samples[i] = 0.25f * std::sin(2.0f * 3.14159265f * 440.0f * i / engine::AudioClip::kSampleRate);
    return engine::AudioClip(name, 1, std::move(samples));
}

engine::AudioClip Render(const std::string& path, SoundFileType type, bool standIn) {
    const std::string name = std::filesystem::path(path).stem().string();
    if (standIn) {
        // Still read and checked, so a broken file fails exactly as it would for real.
        if (type == SoundFileType::Score) {
            engine::Score::Load(path);
        } else {
            engine::SynthParams::Load(path);
        }
        return StandIn(name);
    }
    if (type == SoundFileType::Score) return engine::MusicSequencer::Render(engine::Score::Load(path), name);
    return engine::Synthesizer::Render(engine::SynthParams::Load(path), name);
}

}  // namespace

SoundClipCache& SoundClipCache::Shared() {
    return sharedCache;
}

engine::AudioClip SoundClipCache::Get(const std::string& path, SoundFileType type) {
    // A file that cannot be inspected is left to Load, which names it in its DataError.
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (!error) {
        auto found = entries_.find(path);
        if (found != entries_.end() && found->second.type == type && found->second.modified == modified &&
            found->second.size == size) {
            return found->second.clip;
        }
    }
    engine::AudioClip clip = Render(path, type, standIns_);
    if (standIns_) return clip;  // stand-ins are cheap and never replace a real clip
    ++renderCount_;
    if (!error) entries_[path] = Entry{type, modified, size, clip};
    return clip;
}

}  // namespace game
