#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipDiskCache.h"
#include "engine/audio/ClipRenderWorker.h"

namespace game {

/// How a sound file becomes a clip.
enum class SoundFileType {
    Effect,  ///< a synthesizer recipe (engine::SynthParams)
    Score,   ///< a sequencer score (engine::Score), rendered as one loop
};

/// Clips made from sound files, so that no frame waits for one and the scene build does not
/// render the sound manager's hundred-odd effects on every start:
///
/// - Effects are rendered once and kept in memory for the life of the process; with a disk
///   folder set (the game sets the user's cache folder) each is also stored there under the
///   hash of its file, so later starts read it back instead of rendering it. A damaged entry
///   is rendered again and replaced.
/// - Scores (a minute of music each) are rendered on a background thread: Get hands back a
///   deferred clip at once, which plays silent until its samples arrive. Only the few scores
///   used last are kept in memory, so memory stays bounded however many tunes a session plays.
///
/// An entry is made again when its file's size or modification time has changed. Main thread
/// only.
class SoundClipCache {
public:
    /// The cache of this process.
    static SoundClipCache& Shared();

    /// How many score clips stay in memory: the music and the ambience layer that may be
    /// cross-fading.
    static constexpr size_t kKeptScores = 2;

    /// The clip of `path`, made now, earlier, or (for a score) still being made. The clip is
    /// named after the file without folder and extension ("sounds/hoe.json" gives "hoe").
    /// Throws DataError naming the file when it cannot be read or is not a valid sound; a
    /// failure is not remembered.
    engine::AudioClip Get(const std::string& path, SoundFileType type);

    /// Forgets every clip (the clips already handed out stay valid).
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }
    /// How many times Get has rendered a file since the process started (for tests of reuse).
    uint64_t RenderCount() const { return renderCount_; }
    /// Blocks until every score asked for so far has been rendered (tools and tests).
    void WaitForScores() { worker_.WaitIdle(); }

    /// The folder rendered effects are kept in between runs; empty (the default) keeps them
    /// in memory only.
    void SetDiskFolder(const std::string& folder);
    const std::string& DiskFolder() const { return disk_.Folder(); }
    /// The user's cache folder for the game's sounds.
    static std::string DefaultDiskFolder();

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
        uint64_t lastUsed = 0;
    };

    engine::AudioClip MakeEffect(const std::string& path, const std::string& name);
    engine::AudioClip MakeScore(const std::string& path, const std::string& name);
    /// Drops the least recently used scores beyond kKeptScores - 1, to make room for one more.
    void MakeRoomForScore();

    std::unordered_map<std::string, Entry> entries_;
    uint64_t renderCount_ = 0;
    uint64_t useClock_ = 0;
    bool standIns_ = false;
    engine::ClipDiskCache disk_{""};
    // Last, so it stops (finishing the score in progress) before anything above goes.
    engine::ClipRenderWorker worker_;
};

}  // namespace game
