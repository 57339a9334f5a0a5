/*
 * Checks that clips stored on disk come back exactly, that a damaged entry counts as absent, and
 * that the default folder depends on the environment. The helpers build one known clip and read or
 * overwrite an entry's raw bytes, so a test can spoil a file between Store and Load. Each test or
 * damage case that stores clips works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/ClipDiskCache.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Values repeat every 37 samples and run from -0.5 to 36/37 - 0.5, about 0.47. The 400 of them
// make 200 stereo frames.
AudioClip Stereo() {
    std::vector<float> samples;
    for (int i = 0; i < 400; ++i) samples.push_back(static_cast<float>(i % 37) / 37.0f - 0.5f);
    samples[3] = -0.0f;  // the sign of zero survives too
    return AudioClip("clip", 2, std::move(samples), 22050);
}

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(ClipDiskCache, AStoredClipComesBackBitForBitUnderItsKeyOnly) {
    engine::testing::TempDir dir;
    ClipDiskCache cache(dir.File("cache/sounds"));
    const AudioClip clip = Stereo();
    ASSERT_TRUE(cache.Store(42, clip));
    const std::optional<AudioClip> loaded = cache.Load(42, "again");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), "again");
    EXPECT_EQ(loaded->Channels(), 2);
    EXPECT_EQ(loaded->SampleRate(), 22050);
    ASSERT_EQ(loaded->Samples().size(), clip.Samples().size());
    // Bytes are compared, not floats: -0.0f == 0.0f holds, so a lost sign would go unnoticed.
    EXPECT_EQ(0, std::memcmp(loaded->Samples().data(), clip.Samples().data(), clip.Samples().size_bytes()));
    EXPECT_FALSE(cache.Load(43, "other"));
    // Written under a temporary name and renamed: nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache.Folder()), fs::directory_iterator()), 1);
}

TEST(ClipDiskCache, ADamagedEntryReadsAsAbsent) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<char>&);
    };
    // The changed sample is one flipped bit with the file size kept, so a length check alone
    // cannot catch it.
    const Case cases[] = {
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() - 5); }},
        {"header only", [](std::vector<char>& b) { b.resize(40); }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"a sample changed", [](std::vector<char>& b) { b[b.size() - 3] ^= 0x10; }},
        {"another format", [](std::vector<char>& b) { b[0] = 'X'; }},
        {"longer than it says", [](std::vector<char>& b) { b.push_back(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::TempDir dir;
        ClipDiskCache cache(dir.Path());
        ASSERT_TRUE(cache.Store(7, Stereo()));
        std::vector<char> bytes = ReadAll(cache.PathOf(7));
        c.damage(bytes);
        WriteAll(cache.PathOf(7), bytes);
        EXPECT_FALSE(cache.Load(7, "clip"));
        // Storing again repairs it.
        ASSERT_TRUE(cache.Store(7, Stereo()));
        EXPECT_TRUE(cache.Load(7, "clip"));
    }
}

TEST(ClipDiskCache, TheDefaultFolderFollowsAnAbsoluteXdgCacheHome) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied before setenv, which may invalidate the text getenv pointed to. From here on, saved
    // only tells whether the variable was set at all.
    const std::string previous = saved ? saved : "";
    setenv("XDG_CACHE_HOME", "/var/tmp/caches", 1);
    EXPECT_EQ(ClipDiskCache::DefaultFolder("isleborn"), "/var/tmp/caches/isleborn/sounds");
    setenv("XDG_CACHE_HOME", "relative/caches", 1);  // not absolute: ignored, as the rules say
    EXPECT_EQ(ClipDiskCache::DefaultFolder("isleborn"),
              std::string(std::getenv("HOME")) + "/.cache/isleborn/sounds");
    // The environment belongs to the whole process, so it is put back for later tests. EXPECT,
    // unlike ASSERT, does not leave the test on failure, so this part is still reached.
    if (saved) {
        setenv("XDG_CACHE_HOME", previous.c_str(), 1);
    } else {
        unsetenv("XDG_CACHE_HOME");
    }
}
