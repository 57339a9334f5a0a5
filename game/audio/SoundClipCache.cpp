#include "game/audio/SoundClipCache.h"

#include <system_error>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"

namespace game {
namespace {

SoundClipCache sharedCache;

engine::AudioClip Render(const std::string& path, SoundFileType type) {
    const std::string name = std::filesystem::path(path).stem().string();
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
    engine::AudioClip clip = Render(path, type);
    ++renderCount_;
    if (!error) entries_[path] = Entry{type, modified, size, clip};
    return clip;
}

}  // namespace game
