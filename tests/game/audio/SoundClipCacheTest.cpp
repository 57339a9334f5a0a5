/*
 * Checks a clip cache that works in two layers, memory and a disk folder, by comparing samples bit
 * for bit and by counting renders. Effects are rendered within the call and stored on disk; scores
 * are returned at once and filled in the background, so their samples may be compared only after
 * waiting. Clearing the memory while the folder stays stands in for a restart of the game.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/DataError.h"
#include "game/audio/SoundClipCache.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

namespace {

// The sizes are compared first, so memcmp never reads past the shorter clip. Names are not
// compared.
bool SameBits(const AudioClip& a, const AudioClip& b) {
    return a.Samples().size() == b.Samples().size() &&
           std::memcmp(a.Samples().data(), b.Samples().data(), a.Samples().size_bytes()) == 0;
}

/// A cache of its own with a disk folder, and a recipe file to make clips from.
struct SoundClipCacheTest : ::testing::Test {
    engine::testing::TempDir dir;
    SoundClipCache cache;
    // Initialised from the temporary folder, so it must stay declared after it.
    std::string effect = dir.File("tone.json");

    void SetUp() override {
        cache.SetDiskFolder(dir.File("cache"));
        std::ofstream(effect) << R"({"wave": "square", "frequency": 330, "sustain": 0.05, "decay": 0.05})";
    }
    std::string WriteScore(const std::string& name, int pitch) const {
        const std::string path = dir.File(name + ".json");
        std::ofstream(path)
            << R"({"tempo": 240, "bars": 1, "tracks": [{"tone": {"wave": "triangle"}, "notes": [{"pitch": )"
            << pitch << R"(, "start": 0, "length": 1}]}]})";
        return path;
    }
    // Adds 1 for each name ending in .clip and 0 for others. The folder has to exist, as the
    // iterator throws otherwise.
    size_t EntriesOnDisk() const {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir.File("cache")))
            count += entry.path().extension() == ".clip";
        return count;
    }
};

}  // namespace

TEST_F(SoundClipCacheTest, AnEffectRenderedOnceIsReadBackOnTheNextStartWithTheSameBits) {
    const AudioClip rendered = cache.Get(effect, SoundFileType::Effect);
    EXPECT_EQ(cache.RenderCount(), 1u);
    EXPECT_EQ(EntriesOnDisk(), 1u);
    EXPECT_TRUE(SameBits(rendered, Synthesizer::Render(SynthParams::Load(effect), "tone")));

    cache.Clear();  // as a new process would start
    const AudioClip loaded = cache.Get(effect, SoundFileType::Effect);
    EXPECT_EQ(cache.RenderCount(), 1u) << "read from the disk, not rendered";
    EXPECT_EQ(loaded.Name(), "tone");
    EXPECT_TRUE(SameBits(loaded, rendered));

    // A changed recipe has another hash: rendered anew beside the old entry.
    std::ofstream(effect) << R"({"wave": "sine", "frequency": 440, "sustain": 0.05, "decay": 0.05})";
    // Both writes can fall within one tick of the file clock. Moving the time on by five seconds
    // makes the file look newer for certain.
    fs::last_write_time(effect, fs::last_write_time(effect) + std::chrono::seconds(5));
    EXPECT_FALSE(SameBits(cache.Get(effect, SoundFileType::Effect), rendered));
    EXPECT_EQ(cache.RenderCount(), 2u);
}

TEST_F(SoundClipCacheTest, ADamagedEntryIsRenderedAgainAndReplaced) {
    const AudioClip rendered = cache.Get(effect, SoundFileType::Effect);
    // Just one effect has been rendered, so the first entry found is the one to damage.
    const fs::path entry = fs::directory_iterator(dir.File("cache"))->path();
    fs::resize_file(entry, fs::file_size(entry) / 2);
    cache.Clear();
    EXPECT_TRUE(SameBits(cache.Get(effect, SoundFileType::Effect), rendered));
    EXPECT_EQ(cache.RenderCount(), 2u);
    // Emptying the memory again forces a read from disk. Had the damaged file stayed, the count
    // would rise to 3.
    cache.Clear();
    EXPECT_TRUE(SameBits(cache.Get(effect, SoundFileType::Effect), rendered));
    EXPECT_EQ(cache.RenderCount(), 2u) << "the replaced entry is whole again";
}

TEST_F(SoundClipCacheTest, AScoreComesBackAtOnceAndIsRenderedInTheBackground) {
    const std::string path = WriteScore("tune", 64);
    const AudioClip clip = cache.Get(path, SoundFileType::Score);
    EXPECT_EQ(clip.Name(), "tune");
    // The length is worked out from the score, so it is right before the samples are.
    EXPECT_EQ(clip.Frames(), MusicSequencer::LoopFrames(Score::Load(path)));
    EXPECT_TRUE(cache.Get(path, SoundFileType::Score).SameSamplesAs(clip)) << "one render, shared";
    // The background render must be done before the samples are read below.
    cache.WaitForScores();
    EXPECT_TRUE(SameBits(clip, MusicSequencer::Render(Score::Load(path), "tune")));
    EXPECT_EQ(cache.RenderCount(), 1u);
}

TEST_F(SoundClipCacheTest, OnlyTheScoresUsedLastStayInMemory) {
    std::vector<std::string> scores;
    // The bound is inclusive, which makes one score more than the cache keeps, so the first one
    // has to go.
    for (int i = 0; i <= static_cast<int>(SoundClipCache::kKeptScores); ++i) {
        scores.push_back(WriteScore("tune" + std::to_string(i), 60 + i));
    }
    for (const std::string& path : scores) cache.Get(path, SoundFileType::Score);
    EXPECT_EQ(cache.Size(), SoundClipCache::kKeptScores);
    const uint64_t renders = cache.RenderCount();
    cache.Get(scores.back(), SoundFileType::Score);  // kept
    EXPECT_EQ(cache.RenderCount(), renders);
    cache.Get(scores.front(), SoundFileType::Score);  // the oldest went: made again
    EXPECT_EQ(cache.RenderCount(), renders + 1);
    // Lets the renders finish before the cache and its folder are torn down.
    cache.WaitForScores();
}

TEST_F(SoundClipCacheTest, ABrokenScoreFailsAtOnce) {
    const std::string path = dir.File("broken.json");
    std::ofstream(path)
        << R"({"tempo": 120, "bars": 1, "tracks": [{"tone": {"wave": "kazoo"}, "notes": []}]})";
    // The unknown wave is reported to the caller by the request itself, not later by the
    // background render, and leaves no entry behind.
    EXPECT_THROW(cache.Get(path, SoundFileType::Score), DataError);
    EXPECT_EQ(cache.Size(), 0u);
}
