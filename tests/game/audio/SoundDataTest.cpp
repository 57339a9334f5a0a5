// The game's sound data: the effect catalogue covers every field of the sound manager, the music
// catalogue every music location, and every file renders to something audible, unclipped, of a
// sensible length; loops join without a click. Each effect and each loop is its own test case, so
// the long music renders run in parallel under CTest and each is rendered once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/DataError.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kData = ISLEBORN_DATA_DIR;
const std::string kSoundCatalogue = kData + "/sounds/catalogue.json";
const std::string kMusicCatalogue = kData + "/music/catalogue.json";

constexpr float kMinEffectSeconds = 0.03f;
constexpr float kMinLoopSeconds = 60.0f;
constexpr float kMinEffectRms = 0.01f;  // -40 dBFS over the whole clip
constexpr float kMinLoopRms = 0.02f;
constexpr float kSeamStepFactor = 2.0f;
// The synthesizer bends samples above this level towards 1 instead of clipping them hard; a
// sound driven far into that bend flattens its tops into runs just under its peak.
constexpr float kSaturationKnee = 0.8f;
constexpr float kPinnedTolerance = 0.002f;
constexpr size_t kMaxPinnedRun = 8;

// The sound manager's fields in declaration order, with the arrays marked; the catalogue must
// match this exactly, so the game can bind its fields by name.
struct ManagerField {
    const char* name;
    const char* kind;
    size_t minFiles;
};
const std::vector<ManagerField> kManagerFields = {
    {"pigOink", "clip", 1},
    {"wolfBark", "clip", 1},
    {"ChickenCrow", "clip", 1},
    {"CowMoo", "clip", 1},
    {"goatSound", "clip", 1},
    {"popSoundArr", "array", 3},
    {"pageTurnOne", "clip", 1},
    {"pageTurnTwo", "clip", 1},
    {"repairItems", "clip", 1},
    {"openRepairTab", "clip", 1},
    {"parchment", "clip", 1},
    {"inventoryOpen", "clip", 1},
    {"enterDungeon", "clip", 1},
    {"questComplete", "clip", 1},
    {"loadingBar", "clip", 1},
    {"scribble", "clip", 1},
    {"scribbleShort", "clip", 1},
    {"openUI", "clip", 1},
    {"closeUI", "clip", 1},
    {"toggle", "clip", 1},
    {"emotePopUI", "clip", 1},
    {"emotePopUITwo", "clip", 1},
    {"shipBell", "clip", 1},
    {"startThankYouTab", "clip", 1},
    {"alertMsg", "clip", 1},
    {"discoverFish", "clip", 1},
    {"equipmentItem_Pickup", "clip", 1},
    {"hitBox", "clip", 1},
    {"hitPot", "clip", 1},
    {"hitGrass", "clip", 1},
    {"coinsPile", "clip", 1},
    {"usePotion", "clip", 1},
    {"useFood", "clip", 1},
    {"buyOrSellItem", "clip", 1},
    {"collectCoins", "clip", 1},
    {"bushMovement", "clip", 1},
    {"bones", "clip", 1},
    {"waterSpill", "clip", 1},
    {"squeakyChest", "clip", 1},
    {"pickStone", "clip", 1},
    {"pickWood", "clip", 1},
    {"pickKey", "clip", 1},
    {"pickPotion", "clip", 1},
    {"gateSound", "clip", 1},
    {"campireHeal", "clip", 1},
    {"squashArr", "array", 3},
    {"openDoor", "clip", 1},
    {"closeDoor", "clip", 1},
    {"batFly", "clip", 1},
    {"waterDrop", "clip", 1},
    {"fishSplash", "clip", 1},
    {"waterSplash", "clip", 1},
    {"fishingRope", "clip", 1},
    {"chopWood", "clip", 1},
    {"mineStone", "clip", 1},
    {"craftingItemBlacksmith", "clip", 1},
    {"brewingItemCauldron", "clip", 1},
    {"cookingItem", "clip", 1},
    {"playerDied", "clip", 1},
    {"playerHit", "clip", 1},
    {"femaleHit", "clip", 1},
    {"hitDropSplash", "clip", 1},
    {"meleeAttack", "clip", 1},
    {"rangeAttack", "clip", 1},
    {"fireBall", "clip", 1},
    {"dashSkill", "clip", 1},
    {"birdsIntroBgSound", "clip", 1},
    {"monsterHurt", "array", 6},
    {"monsterDeath", "array", 6},
    {"mosnterAttack", "array", 6},
    {"wateringCan", "clip", 1},
    {"hoe", "clip", 1},
    {"plant", "clip", 1},
    {"pluck", "clip", 1},
    {"clickPlant", "clip", 1},
    {"lootPlant", "clip", 1},
    {"consBonusStart", "clip", 1},
    {"consBonusEnd", "clip", 1},
    {"foxYip", "clip", 1},
    {"fishingRopeLastAudioSource", "source", 0},
};
const std::vector<std::string> kMusicLocations = {"Island", "Dungeon", "Desert", "Snowpeaks"};

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DataError(path, "", "cannot be opened");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(path, "", e.what());
    }
}

// One renderable entry of the effect catalogue.
struct EffectCase {
    std::string label;  // test name: the file's stem
    std::string file;   // relative to the data folder
    bool isScore = false;
    bool loop = false;
    float maxSeconds = 0.0f;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.file;
}

// Reads the catalogue for the parameter list. A missing or broken catalogue gives no cases; the
// catalogue tests below then fail and say why.
std::vector<EffectCase> EffectCases() {
    std::vector<EffectCase> cases;
    std::set<std::string> seen;
    try {
        const nlohmann::json catalogue = ReadJson(kSoundCatalogue);
        for (const char* list : {"soundManager", "components"}) {
            for (const auto& entry : catalogue.at(list)) {
                for (const auto& file : entry.at("files")) {
                    EffectCase c;
                    c.file = file.get<std::string>();
                    if (!seen.insert(c.file).second) continue;  // shared files are checked once
                    c.label = fs::path(c.file).stem().string();
                    c.isScore = entry.value("type", "effect") == "score";
                    c.loop = entry.value("loop", false);
                    c.maxSeconds = entry.at("maxSeconds").get<float>();
                    cases.push_back(c);
                }
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    return cases;
}

std::vector<std::string> LoopFiles() {
    std::vector<std::string> files;
    try {
        const nlohmann::json catalogue = ReadJson(kMusicCatalogue);
        for (const auto& location : catalogue.at("locations")) {
            for (const char* layer : {"music", "ambience"}) {
                for (const auto& file : location.at(layer)) files.push_back(file.get<std::string>());
            }
        }
        // The houses' own tunes loop on their music source just the same.
        for (const auto& file : catalogue.value("house", nlohmann::json::array())) {
            files.push_back(file.get<std::string>());
        }
    } catch (const std::exception&) {
        return {};
    }
    return files;
}

AudioClip Render(const std::string& file, bool isScore) {
    const std::string path = kData + "/" + file;
    const std::string name = fs::path(file).stem().string();
    return isScore ? MusicSequencer::Render(Score::Load(path), name)
                   : Synthesizer::Render(SynthParams::Load(path), name);
}

struct Levels {
    float peak = 0.0f;
    float rms = 0.0f;
    size_t longestRunAtPeak = 0;  // consecutive values pinned at the peak, once it is in saturation
};

Levels Measure(const AudioClip& clip) {
    Levels levels;
    levels.peak = clip.Peak();
    levels.rms = clip.Rms();
    // Runs are counted per channel: a flat top at the peak is what clipping leaves. Below the
    // knee a flat top is only a square wave's, not a fault.
    if (levels.peak <= kSaturationKnee) return levels;
    for (int channel = 0; channel < clip.Channels(); ++channel) {
        size_t run = 0;
        for (size_t i = 0; i < clip.Frames(); ++i) {
            run = std::fabs(clip.Sample(i, channel)) >= levels.peak - kPinnedTolerance ? run + 1 : 0;
            levels.longestRunAtPeak = std::max(levels.longestRunAtPeak, run);
        }
    }
    return levels;
}

struct Seam {
    float jump = 0.0f;       // last sample to first
    float stepBound = 0.0f;  // a generous bound on the signal's own steps within 20 ms either side
};

Seam MeasureSeam(const AudioClip& clip, int channel) {
    const size_t window = std::min<size_t>(AudioClip::kSampleRate / 50, clip.Frames() / 4);
    const size_t n = clip.Frames();
    std::vector<float> steps;
    for (size_t i = 1; i < window; ++i) {
        steps.push_back(std::fabs(clip.Sample(i, channel) - clip.Sample(i - 1, channel)));
        steps.push_back(std::fabs(clip.Sample(n - i, channel) - clip.Sample(n - i - 1, channel)));
    }
    // Twice the 99th percentile: noise textures step unevenly, a click stands far above that.
    auto percentile = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), percentile, steps.end());
    Seam seam;
    seam.stepBound = kSeamStepFactor * *percentile;
    seam.jump = std::fabs(clip.Sample(0, channel) - clip.Sample(n - 1, channel));
    return seam;
}

void ExpectCleanSeam(const AudioClip& clip) {
    for (int channel = 0; channel < clip.Channels(); ++channel) {
        const Seam seam = MeasureSeam(clip, channel);
        // The small constant keeps a near-silent seam from demanding an exact match.
        EXPECT_LE(seam.jump, seam.stepBound + 1e-4f)
            << "channel " << channel << ": the loop jumps " << seam.jump << " at its seam, more than the "
            << seam.stepBound << " its own steps there reach";
    }
}

void ExpectUnclipped(const Levels& levels) {
    EXPECT_LT(levels.peak, 1.0f);
    EXPECT_LT(levels.longestRunAtPeak, kMaxPinnedRun) << "samples pinned at the peak " << levels.peak;
}

std::string Label(const std::string& file) {
    std::string label = fs::path(file).stem().string();
    std::replace_if(
        label.begin(), label.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return label;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Catalogues
// ---------------------------------------------------------------------------------------------

TEST(SoundCatalogue, ListsEveryManagerFieldInDeclarationOrder) {
    const nlohmann::json catalogue = ReadJson(kSoundCatalogue);
    const nlohmann::json& fields = catalogue.at("soundManager");
    ASSERT_EQ(fields.size(), kManagerFields.size());
    for (size_t i = 0; i < kManagerFields.size(); ++i) {
        const ManagerField& expected = kManagerFields[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(fields[i].at("field").get<std::string>(), expected.name);
        EXPECT_EQ(fields[i].at("kind").get<std::string>(), expected.kind);
        const size_t files = fields[i].at("files").size();
        if (std::string(expected.kind) == "clip") {
            EXPECT_EQ(files, 1u);
        } else {
            EXPECT_GE(files, expected.minFiles);
        }
    }
}

TEST(SoundCatalogue, EveryFileExistsLoadsAndTheManagerFieldsSoundDistinct) {
    const nlohmann::json catalogue = ReadJson(kSoundCatalogue);
    std::set<std::string> managerFiles;
    std::set<std::string> recipes;  // the manager's recipes without their comments
    for (const char* list : {"soundManager", "components"}) {
        for (const auto& entry : catalogue.at(list)) {
            const bool isScore = entry.value("type", "effect") == "score";
            for (const auto& value : entry.at("files")) {
                const std::string file = value.get<std::string>();
                const std::string path = kData + "/" + file;
                SCOPED_TRACE(file);
                ASSERT_TRUE(fs::is_regular_file(path)) << "missing";
                EXPECT_NO_THROW(isScore ? static_cast<void>(Score::Load(path))
                                        : static_cast<void>(SynthParams::Load(path)));
                if (std::string(list) != "soundManager") continue;
                EXPECT_TRUE(managerFiles.insert(file).second) << "used by two fields";
                nlohmann::json recipe = ReadJson(path);
                recipe.erase("comment");
                EXPECT_TRUE(recipes.insert(recipe.dump()).second) << "the same sound as another field";
            }
        }
    }
    EXPECT_FALSE(managerFiles.empty());
}

TEST(MusicCatalogue, EveryLocationHasTwoMusicAndTwoAmbienceLoops) {
    const nlohmann::json catalogue = ReadJson(kMusicCatalogue);
    const nlohmann::json& locations = catalogue.at("locations");
    ASSERT_EQ(locations.size(), kMusicLocations.size());
    std::set<std::string> files;
    for (size_t i = 0; i < kMusicLocations.size(); ++i) {
        SCOPED_TRACE(kMusicLocations[i]);
        EXPECT_EQ(locations[i].at("location").get<std::string>(), kMusicLocations[i]);
        for (const char* layer : {"music", "ambience"}) {
            // The random pick never takes a list's first clip, so each list needs two at least.
            EXPECT_GE(locations[i].at(layer).size(), 2u) << layer;
            for (const auto& value : locations[i].at(layer)) {
                const std::string file = value.get<std::string>();
                EXPECT_TRUE(files.insert(file).second) << file << " is listed twice";
                const std::string path = kData + "/" + file;
                ASSERT_TRUE(fs::is_regular_file(path)) << file << " is missing";
                const Score score = Score::Load(path);
                EXPECT_GE(score.LoopSeconds(), kMinLoopSeconds) << file;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Every effect: audible, unclipped, within its length; looped ones start and end quietly
// ---------------------------------------------------------------------------------------------

class SoundEffectData : public testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffectData, RendersAudibleUnclippedAndWithinItsLength) {
    const EffectCase& c = GetParam();
    const AudioClip clip = Render(c.file, c.isScore);
    const Levels levels = Measure(clip);
    EXPECT_GT(levels.rms, kMinEffectRms) << "too quiet";
    ExpectUnclipped(levels);
    EXPECT_GE(clip.Length(), kMinEffectSeconds);
    EXPECT_LE(clip.Length(), c.maxSeconds);
    if (c.loop && c.isScore) ExpectCleanSeam(clip);
    if (c.loop && !c.isScore) {
        // Played back to back, so both ends must be near silence to meet without a click.
        const float edge = 0.02f * levels.peak;
        EXPECT_LE(std::fabs(clip.Sample(0, 0)), edge);
        EXPECT_LE(std::fabs(clip.Sample(clip.Frames() - 1, 0)), edge);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SoundEffectData, testing::ValuesIn(EffectCases()),
                         [](const testing::TestParamInfo<EffectCase>& info) {
                             return Label(info.param.file);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SoundEffectData);

// ---------------------------------------------------------------------------------------------
// Every music and ambience loop: long enough, audible, unclipped, seamless
// ---------------------------------------------------------------------------------------------

class MusicLoopData : public testing::TestWithParam<std::string> {};

TEST_P(MusicLoopData, RendersALongSeamlessUnclippedLoop) {
    const AudioClip clip = Render(GetParam(), true);
    EXPECT_GE(clip.Length(), kMinLoopSeconds - 0.001f);
    const Levels levels = Measure(clip);
    EXPECT_GT(levels.rms, kMinLoopRms) << "too quiet";
    ExpectUnclipped(levels);
    ExpectCleanSeam(clip);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MusicLoopData, testing::ValuesIn(LoopFiles()),
                         [](const testing::TestParamInfo<std::string>& info) { return Label(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MusicLoopData);
