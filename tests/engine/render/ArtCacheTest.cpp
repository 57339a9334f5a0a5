#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/render/ArtCache.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PixelArtTextureManifest.h"
#include "engine/render/SpriteAtlas.h"
#include "harness/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Pages this small spread the fixture's sprites over several of them, and the packaged textures
// (decoded from their bytes by the decoder below) land among them.
constexpr int kPageSize = 16;

/// "Decodes" a texture file into a picture made from its bytes, so a changed file shows as
/// changed pixels, and counts how often it is asked: a start from the cache decodes nothing.
class BytesDecoder : public ImageDecoder {
public:
    std::optional<Image> Load(const std::string& path, std::string& error) override {
        ++loads;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open it";
            return std::nullopt;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool strip = path.find("strip") != std::string::npos;
        Image image(2, strip ? 6 : 2);  // a strip is three 2x2 frames, top to bottom
        for (size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = static_cast<uint8_t>(bytes[i % bytes.size()]);
        return image;
    }
    int loads = 0;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Replaces the first `from` in a file with `to`.
void ReplaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = ReadAll(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << path;
    text.replace(at, from.size(), to);
    WriteAll(path, text);
}

/// Everything an atlas and its library hold, compared field by field.
void ExpectSameArt(const SpriteAtlas& expected, const PixelArtLibrary& expectedLibrary,
                   const SpriteAtlas& actual, const PixelArtLibrary& actualLibrary) {
    ASSERT_EQ(actual.PageCount(), expected.PageCount());
    for (int i = 0; i < expected.PageCount(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        EXPECT_EQ(actual.PageImage(i).width, expected.PageImage(i).width);
        EXPECT_EQ(actual.PageImage(i).height, expected.PageImage(i).height);
        EXPECT_TRUE(actual.PageImage(i).pixels == expected.PageImage(i).pixels);
        EXPECT_EQ(actual.Packing(i).shelfY, expected.Packing(i).shelfY);
        EXPECT_EQ(actual.Packing(i).shelfHeight, expected.Packing(i).shelfHeight);
        EXPECT_EQ(actual.Packing(i).cursorX, expected.Packing(i).cursorX);
    }
    const std::vector<const Sprite*> want = expected.Sprites();
    const std::vector<const Sprite*> got = actual.Sprites();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i]->name);
        EXPECT_EQ(got[i]->name, want[i]->name);
        EXPECT_EQ(got[i]->page, want[i]->page);
        EXPECT_EQ(got[i]->rect, want[i]->rect);
        EXPECT_EQ(got[i]->pivot.x, want[i]->pivot.x);
        EXPECT_EQ(got[i]->pivot.y, want[i]->pivot.y);
        EXPECT_EQ(got[i]->pixelsPerUnit, want[i]->pixelsPerUnit);
        EXPECT_EQ(got[i]->borderLeft, want[i]->borderLeft);
        EXPECT_EQ(got[i]->borderTop, want[i]->borderTop);
        EXPECT_EQ(got[i]->borderRight, want[i]->borderRight);
        EXPECT_EQ(got[i]->borderBottom, want[i]->borderBottom);
    }
    EXPECT_EQ(&actual.Missing(), actual.Find(SpriteAtlas::kMissingName));
    ASSERT_EQ(actualLibrary.Sprites().size(), expectedLibrary.Sprites().size());
    for (size_t i = 0; i < expectedLibrary.Sprites().size(); ++i) {
        const PixelArtSprite& want = expectedLibrary.Sprites()[i];
        const PixelArtSprite& got = actualLibrary.Sprites()[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.image.width, want.image.width);
        EXPECT_EQ(got.image.height, want.image.height);
        EXPECT_TRUE(got.image.pixels == want.image.pixels);
        EXPECT_EQ(got.pivot.x, want.pivot.x);
        EXPECT_EQ(got.pivot.y, want.pivot.y);
        EXPECT_EQ(got.border, want.border);
    }
    ASSERT_EQ(actualLibrary.Clips().size(), expectedLibrary.Clips().size());
    for (size_t i = 0; i < expectedLibrary.Clips().size(); ++i) {
        const PixelArtClip& want = expectedLibrary.Clips()[i];
        const PixelArtClip& got = actualLibrary.Clips()[i];
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.frames, want.frames);
        EXPECT_EQ(got.fps, want.fps);
        EXPECT_EQ(got.loop, want.loop);
    }
}

/// A data folder made of the loader's test sprites and the test textures, in a folder of its
/// own so a test may change any of it, with a cache folder beside it.
class ArtCacheTest : public ::testing::Test {
public:
    void SetUp() override {
        fs::create_directories(Data());
        fs::copy(TEST_FIXTURES_DIR "/sprites/good", Data() + "/sprites", fs::copy_options::recursive);
        fs::copy(TEST_FIXTURES_DIR "/sprites/textures/mods", dir.File("mods"), fs::copy_options::recursive);
        fs::copy_file(TEST_FIXTURES_DIR "/sprites/textures/good.json", Data() + "/sprites/textures.json");
        const char* saved = std::getenv(PixelArtTextureManifest::kBaseFolderVariable);
        savedBase = saved ? std::optional<std::string>(saved) : std::nullopt;
        setenv(PixelArtTextureManifest::kBaseFolderVariable, dir.File("mods").c_str(), 1);
    }
    void TearDown() override {
        if (savedBase) {
            setenv(PixelArtTextureManifest::kBaseFolderVariable, savedBase->c_str(), 1);
        } else {
            unsetenv(PixelArtTextureManifest::kBaseFolderVariable);
        }
    }

    std::string Data() const { return dir.File("data"); }
    std::string Sprites(const std::string& name) const { return Data() + "/sprites/" + name; }

    /// One start through the cache: the atlas and the library it gives.
    struct Start {
        SpriteAtlas atlas{kPageSize};
        PixelArtLibrary library;
        int decoded = 0;
    };
    void StartThroughCache(Start& start) {
        BytesDecoder decoder;
        start.library = ArtLoader::Load(Data(), start.atlas, decoder, cache);
        start.decoded = decoder.loads;
    }
    /// The same art built from the sources, without a cache.
    void Build(Start& start) {
        BytesDecoder decoder;
        start.library = ArtLoader::Load(Data(), start.atlas, decoder);
        start.decoded = decoder.loads;
    }

    engine::testing::TempDir dir;
    ArtCache cache{dir.File("cache/art")};
    std::optional<std::string> savedBase;
    test_support::LogCapture log;
};

}  // namespace

TEST_F(ArtCacheTest, AWarmStartReadsTheSameAtlasAndLibraryABuildMakes) {
    Start built;
    Build(built);
    ASSERT_GT(built.atlas.PageCount(), 2);  // the fixture spans pages, own-size ones aside
    Start cold;
    StartThroughCache(cold);
    EXPECT_GT(cold.decoded, 0);
    ASSERT_TRUE(fs::is_regular_file(cache.Path()));
    Start warm;
    StartThroughCache(warm);
    EXPECT_EQ(warm.decoded, 0);  // nothing was built
    EXPECT_TRUE(log.Contains("from the cache " + cache.Path()));
    ExpectSameArt(built.atlas, built.library, cold.atlas, cold.library);
    ExpectSameArt(built.atlas, built.library, warm.atlas, warm.library);
    // The packing goes on where the build's left off: a sprite added later lands in the same place.
    Image extra(3, 3);
    const Sprite& afterBuild = built.atlas.Add("extra", extra);
    const Sprite& afterCache = warm.atlas.Add("extra", extra);
    EXPECT_EQ(afterCache.page, afterBuild.page);
    EXPECT_EQ(afterCache.rect, afterBuild.rect);
    // Written under a temporary name and renamed: nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache.Folder()), fs::directory_iterator()), 1);
}

TEST_F(ArtCacheTest, AnyChangedSourceBuildsTheArtAgainAndStoresIt) {
    struct Case {
        const char* what;
        std::function<void(const ArtCacheTest&)> change;
    };
    const Case cases[] = {
        {"a pixel of a sprite file",
         [](const ArtCacheTest& t) { ReplaceIn(t.Sprites("basic.spr"), "rrrr", "rrgr"); }},
        {"a colour of the palette",
         [](const ArtCacheTest& t) { ReplaceIn(t.Sprites("palette.txt"), "#00ff00", "#10ff00"); }},
        {"a new sprite file in a subfolder",
         [](const ArtCacheTest& t) {
             fs::create_directories(t.Sprites("more"));
             WriteAll(t.Sprites("more/new.spr"), "@sprite fresh\nrg\n");
         }},
        {"the texture list",
         [](const ArtCacheTest& t) { ReplaceIn(t.Sprites("textures.json"), "\"fps\": 5", "\"fps\": 6"); }},
        {"a texture file's bytes",
         [](const ArtCacheTest& t) {
             std::string bytes = ReadAll(t.dir.File("mods/demo/still.png"));
             bytes[bytes.size() / 2] ^= 0x01;  // the first bytes are the PNG signature and size
             WriteAll(t.dir.File("mods/demo/still.png"), bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start before;
        StartThroughCache(before);  // stores the cache for the sources as they are
        c.change(*this);
        Start changed;
        StartThroughCache(changed);
        EXPECT_GT(changed.decoded, 0) << "the art was not built again";
        Start built;
        Build(built);
        ExpectSameArt(built.atlas, built.library, changed.atlas, changed.library);
        Start next;
        StartThroughCache(next);
        EXPECT_EQ(next.decoded, 0) << "the rebuilt art was not stored";
    }
}

TEST_F(ArtCacheTest, ADamagedCacheFileIsReportedByNameAndReplacedByABuild) {
    struct Case {
        const char* what;
        void (*damage)(std::string&);
    };
    const Case cases[] = {
        {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }},
        {"cut inside its header", [](std::string& b) { b.resize(20); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a pixel changed", [](std::string& b) { b[b.size() / 2] ^= 0x40; }},
        {"a sprite name changed", [](std::string& b) { b[b.rfind("test/dot")] = 'T'; }},
        {"another kind of file", [](std::string& b) { b.replace(0, 8, "GIF89a.."); }},
        {"longer than it says", [](std::string& b) { b += "tail"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start first;
        StartThroughCache(first);
        std::string bytes = ReadAll(cache.Path());
        c.damage(bytes);
        WriteAll(cache.Path(), bytes);
        log.lines.clear();

        SpriteAtlas untouched(kPageSize);
        PixelArtLibrary library;
        const std::optional<uint64_t> key = ArtLoader::SourceKey(Data(), kPageSize);
        ASSERT_TRUE(key);
        EXPECT_EQ(cache.Load(*key, untouched, library), ArtCache::LoadResult::Damaged);
        EXPECT_EQ(untouched.Size(), 0u);  // a failed load leaves the atlas as it was
        EXPECT_TRUE(library.Sprites().empty());
        EXPECT_EQ(log.CountContaining("The art cache " + cache.Path() + " cannot be used"), 1);

        Start repaired;
        StartThroughCache(repaired);
        EXPECT_GT(repaired.decoded, 0);
        ExpectSameArt(first.atlas, first.library, repaired.atlas, repaired.library);
        Start next;
        StartThroughCache(next);
        EXPECT_EQ(next.decoded, 0) << "the damaged file was not replaced";
    }
}

TEST_F(ArtCacheTest, ACacheStoredUnderAnotherKeyIsStaleNotDamaged) {
    Start first;
    StartThroughCache(first);
    SpriteAtlas atlas(kPageSize);
    PixelArtLibrary library;
    const uint64_t key = *ArtLoader::SourceKey(Data(), kPageSize);
    EXPECT_EQ(cache.Load(key + 1, atlas, library), ArtCache::LoadResult::Stale);
    EXPECT_EQ(atlas.Size(), 0u);
    // Another page size is another key: the atlas is never restored onto pages it does not fit.
    EXPECT_NE(*ArtLoader::SourceKey(Data(), 2 * kPageSize), key);
    EXPECT_EQ(ArtCache(dir.File("nowhere")).Load(key, atlas, library), ArtCache::LoadResult::Missing);
}

TEST_F(ArtCacheTest, ABrokenSourceIsReportedEvenWhenTheCacheHoldsTheArt) {
    Start first;
    StartThroughCache(first);
    WriteAll(Sprites("basic.spr"), ReadAll(Sprites("basic.spr")) + "\n@sprite broken\nrZr\n");
    Start broken;
    try {
        StartThroughCache(broken);
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("basic.spr"), std::string::npos) << error.what();
    }
    // A missing texture file is reported too, not covered by the art stored before.
    WriteAll(Sprites("basic.spr"), ReadAll(TEST_FIXTURES_DIR "/sprites/good/basic.spr"));
    fs::remove(dir.File("mods/demo/still.png"));
    Start missing;
    EXPECT_THROW(StartThroughCache(missing), DataError);
}

TEST_F(ArtCacheTest, ACacheFolderThatCannotBeWrittenStillGivesTheArt) {
    // A file where the folder should be: nothing can be created below it.
    WriteAll(dir.File("blocked"), "not a folder");
    cache = ArtCache(dir.File("blocked/art"));
    Start start;
    StartThroughCache(start);
    Start built;
    Build(built);
    ExpectSameArt(built.atlas, built.library, start.atlas, start.library);
    EXPECT_TRUE(log.Contains("Could not write the art cache"));
    Start again;
    StartThroughCache(again);
    EXPECT_GT(again.decoded, 0);
}

TEST_F(ArtCacheTest, SomethingElseInTheCacheFilesPlaceIsReportedWithoutWaitingOnIt) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> put;
        const char* problem;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }, "folder"},
        // Opening a named pipe would wait for a writer that never comes.
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "named pipe"},
        {"a file far too large to be one",
         [](const std::string& path) {
             WriteAll(path, "");
             fs::resize_file(path, 1ull << 30);  // sparse: takes no room on the disk
         },
         "far too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(cache.Folder());
        fs::create_directories(cache.Folder());
        c.put(cache.Path());
        log.lines.clear();
        SpriteAtlas atlas(kPageSize);
        PixelArtLibrary library;
        EXPECT_EQ(cache.Load(*ArtLoader::SourceKey(Data(), kPageSize), atlas, library),
                  ArtCache::LoadResult::Damaged);
        EXPECT_TRUE(log.Contains("The art cache " + cache.Path() + " cannot be used: it "));
        EXPECT_TRUE(log.Contains(c.problem));
        Start start;
        StartThroughCache(start);  // still builds the art
        EXPECT_GT(start.atlas.Size(), 10u);
    }
}
