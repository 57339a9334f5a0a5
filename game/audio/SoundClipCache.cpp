#include "game/audio/SoundClipCache.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"

namespace game {
namespace {

SoundClipCache sharedCache;

/// Changes whenever the synthesizer would make different samples from the same recipe, so
/// entries of an older build are not taken for this one's.
constexpr uint64_t kEffectRenderVersion = 1;

/// A 50 ms quiet sine, enough for a voice to be heard starting and ending.
engine::AudioClip StandIn(const std::string& name) {
    constexpr int kFrames = engine::AudioClip::kSampleRate / 20;
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i)
        samples[i] = 0.25f * std::sin(2.0f * 3.14159265f * 440.0f * i / engine::AudioClip::kSampleRate);
    return engine::AudioClip(name, 1, std::move(samples));
}

/// Still read and checked, so a broken file fails exactly as it would for real.
engine::AudioClip CheckedStandIn(const std::string& path, SoundFileType type, const std::string& name) {
    if (type == SoundFileType::Score) {
        engine::Score::Load(path);
    } else {
        engine::SynthParams::Load(path);
    }
    return StandIn(name);
}

/// The file's bytes, or nothing when it cannot be read (Load then names it in its error).
std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

SoundClipCache& SoundClipCache::Shared() {
    return sharedCache;
}

std::string SoundClipCache::DefaultDiskFolder() {
    return engine::ClipDiskCache::DefaultFolder("isleborn");
}

void SoundClipCache::SetDiskFolder(const std::string& folder) {
    disk_ = engine::ClipDiskCache(folder);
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
            found->second.lastUsed = ++useClock_;
            return found->second.clip;
        }
    }
    const std::string name = std::filesystem::path(path).stem().string();
    if (standIns_) return CheckedStandIn(path, type, name);  // cheap, and never replaces a real clip
    if (type == SoundFileType::Score) MakeRoomForScore();
    engine::AudioClip clip = type == SoundFileType::Score ? MakeScore(path, name) : MakeEffect(path, name);
    if (!error) entries_[path] = Entry{type, modified, size, clip, ++useClock_};
    return clip;
}

engine::AudioClip SoundClipCache::MakeEffect(const std::string& path, const std::string& name) {
    const std::optional<std::string> bytes = disk_.Folder().empty() ? std::nullopt : ReadBytes(path);
    const uint64_t key = bytes
                             ? engine::ClipDiskCache::Hash(
                                   *bytes, engine::ClipDiskCache::Hash(std::to_string(kEffectRenderVersion)))
                             : 0;
    if (bytes) {
        if (std::optional<engine::AudioClip> stored = disk_.Load(key, name)) return *stored;
    }
    engine::AudioClip clip = engine::Synthesizer::Render(engine::SynthParams::Load(path), name);
    ++renderCount_;
    if (bytes) disk_.Store(key, clip);
    return clip;
}

engine::AudioClip SoundClipCache::MakeScore(const std::string& path, const std::string& name) {
    // Read and checked here, so a broken score fails at once; only the rendering waits.
    engine::Score score = engine::Score::Load(path);
    const size_t frames = engine::MusicSequencer::LoopFrames(score);
    ++renderCount_;
    // Quitting stops a render in progress instead of waiting up to a second for it.
    return worker_.Render(name, 2, frames, [score = std::move(score), stop = &worker_.StopRequested()] {
        return engine::MusicSequencer::RenderSamples(score, stop);
    });
}

void SoundClipCache::MakeRoomForScore() {
    while (true) {
        size_t scores = 0;
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.type != SoundFileType::Score) continue;
            ++scores;
            if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        if (scores < kKeptScores) return;
        entries_.erase(oldest);
    }
}

}  // namespace game
