// Filling the sound manager from the sound catalogue: the real catalogue gives every field its
// clips, bad catalogues and bad sound files stop the load with a message naming the file, and
// rendered clips are reused until their file changes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/audio/SoundCatalogue.h"
#include "game/audio/SoundClipCache.h"
#include "game/audio/SoundManager.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

namespace {

// Checks the path from JSON catalogue to playable clips at three levels: a whole game scene, the
// loader called directly on fixture catalogues, and the clip cache on its own. The scene tests
// compare the manager's clips with the catalogue entries, while the loader tests read the text of
// the DataError that stops a load. The cache is shared by every game in the process, so tests
// compare its render count with a value taken beforehand and never with a fixed total.
const std::string kFixtureData = std::string(TEST_FIXTURES_DIR) + "/sounds";

std::string Stem(const std::string& path) {
    return fs::path(path).stem().string();
}

/// These tests listen to the clips themselves, so the harness renders every sound for real.
GameHarness::Options RealSounds() {
    GameHarness::Options options;
    options.realSounds = true;
    return options;
}

}  // namespace

TEST(SoundManagerCatalogue, TheGameSceneGivesEveryFieldTheClipsItsCatalogueEntryNames) {
    GameHarness h(RealSounds());
    auto* manager = h.FindComponent<SoundManager>("_SoundManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(h.FindComponent<AudioSource>("_SoundManager"), nullptr);

    const nlohmann::json catalogue = JsonFile::ParseFile(GameHarness::DataDir() + "/sounds/catalogue.json");
    // Counts matches so that a clip field absent from the catalogue cannot slip through. An entry
    // that matches no clip field is passed over without being counted.
    size_t fieldsChecked = 0;
    for (const auto& entry : catalogue["soundManager"]) {
        const std::string name = entry["field"];
        for (const SoundManagerClipField& field : SoundManager::ClipFields()) {
            if (field.name != name) continue;
            ++fieldsChecked;
            const auto& files = entry["files"];
            // A field description points either to a single clip member or to an array member; a
            // null clip pointer means the array is the one to read.
            if (field.clip) {
                const AudioClip& clip = manager->*(field.clip);
                EXPECT_TRUE(clip) << name;
                EXPECT_EQ(clip.Name(), Stem(files[0])) << name;
            } else {
                const std::vector<AudioClip>& clips = manager->*(field.array);
                // This has to stop the test on a mismatch, because the loop below indexes the
                // catalogue's files by the number of clips.
                ASSERT_EQ(clips.size(), files.size()) << name;
                for (size_t i = 0; i < clips.size(); ++i) {
                    EXPECT_TRUE(clips[i]) << name << "[" << i << "]";
                    EXPECT_EQ(clips[i].Name(), Stem(files[i])) << name << "[" << i << "]";
                }
            }
        }
    }
    EXPECT_EQ(fieldsChecked, SoundManager::ClipFields().size());
    // The one score among the effects renders as the sequencer's stereo loop.
    EXPECT_EQ(manager->birdsIntroBgSound.Channels(), 2);
}

TEST(SoundManagerCatalogue, BadCataloguesAndSoundFilesStopTheLoadNamingTheFile) {
    struct BadCase {
        const char* catalogue;
        // Every fragment must occur somewhere in the message, in no particular order.
        std::vector<std::string> mustMention;
    };
    const std::vector<BadCase> cases = {
        {"missing_file.json", {kFixtureData + "/sounds/no_such_sound.json"}},
        {"broken_file.json", {kFixtureData + "/sounds/broken_effect.json", "kazoo"}},
        {"lacking_fields.json", {"catalogues/lacking_fields.json", "wolfBark", "popSoundArr", "lootPlant"}},
        {"unknown_field.json", {"catalogues/unknown_field.json", "/soundManager/0/field", "pigOinc"}},
        {"repeated_field.json", {"/soundManager/1/field", "listed twice"}},
        {"wrong_kind.json", {"/soundManager/0/kind", "popSoundArr"}},
        {"two_files_for_a_clip.json", {"/soundManager/0/files", "exactly one file"}},
        {"unknown_type.json", {"/soundManager/0/type", "sample"}},
        {"path_outside_data.json", {"/soundManager/0/files/0", "inside the data folder"}},
        {"no_list.json", {"catalogues/no_list.json", "/soundManager"}},
        {"syntax_error.json", {"catalogues/syntax_error.json", "line 2"}},
    };
    for (const BadCase& c : cases) {
        // A fresh manager for each case keeps clips filled by one load from affecting the next.
        SoundManager manager;
        try {
            // The last argument is the folder that file entries are resolved against, which is why
            // the missing file is expected in the message under the fixture folder.
            SoundCatalogue::LoadInto(manager, kFixtureData + "/catalogues/" + c.catalogue, kFixtureData);
            ADD_FAILURE() << c.catalogue << " loaded without an error";
        } catch (const DataError& error) {
            const std::string message = error.what();
            for (const std::string& fragment : c.mustMention) {
                EXPECT_NE(message.find(fragment), std::string::npos) << c.catalogue << ": " << message;
            }
        }
    }
}

// The counterpart of the lacking_fields case above: fields that are not at fault must stay out of
// the message. The rope's last audio source holds a source and not a clip, so it must not be
// reported as lacking either.
TEST(SoundManagerCatalogue, LackingFieldsNameOnlyTheFieldsNotListed) {
    SoundManager manager;
    try {
        SoundCatalogue::LoadInto(manager, kFixtureData + "/catalogues/lacking_fields.json", kFixtureData);
        FAIL() << "a catalogue with one clip loaded";
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.find("pigOink"), std::string::npos) << message;
        EXPECT_EQ(message.find("fishingRopeLastAudioSource"), std::string::npos) << message;
    }
}

TEST(SoundManagerCatalogue, RenderedClipsAreReusedUntilTheirFileChanges) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("isleborn-soundcache-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "tone.json").string();
    auto write = [&path](int frequency) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the cache reads it.
        std::ofstream(path) << R"({"wave": "sine", "frequency": )" << frequency
                            << R"(, "sustain": 0.02, "decay": 0.02})";
    };
    SoundClipCache& cache = SoundClipCache::Shared();

    write(440);
    const uint64_t rendersBefore = cache.RenderCount();
    const AudioClip first = cache.Get(path, SoundFileType::Effect);
    const AudioClip again = cache.Get(path, SoundFileType::Effect);
    EXPECT_EQ(first.Name(), "tone");
    EXPECT_TRUE(again.SameSamplesAs(first));
    // Two requests, one render: the second was answered from the cache.
    EXPECT_EQ(cache.RenderCount(), rendersBefore + 1);

    write(880);  // another pitch, saved later
    // Both writes can fall within one tick of the file clock, and 440 and 880 give files of equal
    // size, so the time is pushed on to make the change visible.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    const AudioClip changed = cache.Get(path, SoundFileType::Effect);
    EXPECT_FALSE(changed.SameSamplesAs(first));
    EXPECT_EQ(cache.RenderCount(), rendersBefore + 2);

    // A file that fails is reported each time, never remembered as a clip.
    fs::remove(path);
    EXPECT_THROW(cache.Get(path, SoundFileType::Effect), DataError);
    EXPECT_THROW(cache.Get(path, SoundFileType::Effect), DataError);
    fs::remove_all(folder);
}

TEST(SoundManagerCatalogue, ASecondGameSceneReusesTheRenderedClips) {
    // Held outside the inner block so the samples can still be compared once the first game is
    // gone.
    AudioClip firstHoe;
    {
        GameHarness first(RealSounds());
        firstHoe = first.FindComponent<SoundManager>("_SoundManager")->hoe;
    }
    // Taken after the first game has loaded, so whatever that game had to render is not counted
    // and the second must add nothing.
    const uint64_t rendersBefore = SoundClipCache::Shared().RenderCount();
    GameHarness second(RealSounds());
    EXPECT_TRUE(second.FindComponent<SoundManager>("_SoundManager")->hoe.SameSamplesAs(firstHoe));
    EXPECT_EQ(SoundClipCache::Shared().RenderCount(), rendersBefore);
}
