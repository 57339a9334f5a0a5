#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace game {

/// How a sound file becomes a clip.
enum class SoundFileType {
    Effect,  ///< a synthesizer recipe (engine::SynthParams)
    Score,   ///< a sequencer score (engine::Score), rendered as one loop
};

/// Clips rendered from sound files, kept for the life of the process. Rendering the sound
/// manager's hundred-odd files takes about a second in a debug build (a quarter of that
/// optimized); with the cache only the first build of "PlayerBase" in a process pays it, and
/// a new save, a scene reload or the next test harness in the same test run reuse the clips.
/// The clips share their samples, so a hit costs nothing; the cache holds about 20 MB for the
/// game's sounds. An entry is rendered again when its file's size or modification time has
/// changed. Main thread only.
class SoundClipCache {
public:
    /// The cache of this process.
    static SoundClipCache& Shared();

    /// The clip of `path`, rendered now or earlier from the same unchanged file. The clip is
    /// named after the file without folder and extension ("sounds/hoe.json" gives "hoe").
    /// Throws DataError naming the file when it cannot be read or is not a valid sound; a
    /// failure is not remembered.
    engine::AudioClip Get(const std::string& path, SoundFileType type);

    /// Forgets every clip (the clips already handed out stay valid).
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }
    /// How many times Get has rendered a file since the process started (for tests of reuse).
    uint64_t RenderCount() const { return renderCount_; }

    /// With stand-ins on, Get still reads and checks every file but returns a short tone
    /// named after it instead of rendering the whole sound. Game tests that do not listen use
    /// this to build the scene in milliseconds; the sound data tests check the real clips.
    void SetStandIns(bool on) { standIns_ = on; }
    bool StandIns() const { return standIns_; }

private:
    struct Entry {
        SoundFileType type;
        std::filesystem::file_time_type modified;
        uintmax_t size;
        engine::AudioClip clip;
    };

    std::unordered_map<std::string, Entry> entries_;
    uint64_t renderCount_ = 0;
    bool standIns_ = false;
};

}  // namespace game
