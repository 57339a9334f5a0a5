// The loaders of design data, translation tables and maps are fed seeded random mutations of the
// real files. Whatever the bytes, a load either succeeds or throws a DataError naming the file:
// never a crash, a hang, another exception or a message that leaves the designer guessing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "engine/audio/Score.h"
#include "engine/audio/SynthParams.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/Tilemap.h"
#include "game/combat/EnemiesListSO.h"
#include "game/companion/FoxDesignSO.h"
#include "game/crafting/RecipesListSO.h"
#include "game/fishing/FishingDesign.h"
#include "game/items/ItemsListSO.h"
#include "game/scenes/SaveDesignData.h"
#include "game/upkeep/AllRelicsData_SO.h"
#include "game/upkeep/CrystalsListSO.h"
#include "harness/GameHarness.h"
#include "tests/engine/storage/TempDir.h"

namespace fs = std::filesystem;
using namespace engine;

namespace game {
namespace {

// Copies the data folder of each target to a temporary place, overwrites one file there with
// damaged text again and again, and calls the target's loader each time. Every round starts from
// the original bytes and applies one to three edits, so damage does not pile up between rounds.
// The generator is seeded from the file's size, so the same build repeats the same edits on an
// unchanged file. A load may return or throw a DataError that names the file; a DataError without
// the name or another std::exception counts as a failure.
constexpr int kMutationsPerFile = 200;

// Binary mode keeps the bytes as they are on disk, without line-ending conversion. A file that
// cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Pieces that make JSON go wrong in interesting ways: structure, wrong types, extreme numbers.
constexpr std::array<const char*, 16> kTokens = {
    "{",           "}",
    "[",           "]",
    "\"",          ",",
    ":",           "-1",
    "1e999",       "null",
    "true",        "\"\\u0000\"",
    "\\",          "99999999999999999999",
    "-2147483649", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["};
// Each of these is a complete JSON value, so a swap often leaves the text parseable and the damage
// reaches the loader's own checks of type and range.
constexpr std::array<const char*, 7> kValues = {"\"x\"", "[]", "{}", "-2147483649", "1.5", "null", "false"};

void Mutate(std::string& text, std::mt19937& random) {
    // An earlier edit can leave nothing behind. The cases below use size() - 1, which would wrap
    // around for an empty text and make at() take a remainder by 0.
    if (text.empty()) text = "{}";
    // Gives a position from 0 to size inclusive. Callers pass size() - 1 to hit an existing byte,
    // and size() where the very end is allowed too, as for an insertion or a new length.
    auto at = [&](size_t size) { return static_cast<size_t>(random() % (size + 1)); };
    switch (random() % 6) {
        case 0:  // one byte becomes any byte
            text[at(text.size() - 1)] = static_cast<char>(random());
            break;
        case 1: {  // a span goes
            size_t from = at(text.size() - 1);
            // Removes 1 to 16 bytes. erase stops at the end of the text, so a span starting near
            // the end is simply shorter.
            text.erase(from, 1 + random() % 16);
            break;
        }
        case 2: {  // a span is repeated
            size_t from = at(text.size() - 1);
            // substr makes a copy first, so inserting the piece into the text it came from is well
            // defined. It is 1 to 64 bytes long, or less near the end.
            text.insert(at(text.size()), text.substr(from, 1 + random() % 64));
            break;
        }
        case 3:
            text.insert(at(text.size()), kTokens[random() % kTokens.size()]);
            break;
        case 4:
            // Cuts the text off as an interrupted write would. The new length can be 0, or the
            // full size, which changes nothing.
            text.resize(at(text.size()));
            break;
        default: {  // a value changes type: the next number or string is replaced
            // The search starts at a random place, so the quote it finds may be one that closes a
            // string. The span then runs on to the next quote and takes the punctuation between
            // with it.
            size_t from = text.find_first_of("0123456789\"", at(text.size() - 1));
            if (from == std::string::npos) break;
            size_t end =
                text[from] == '"' ? text.find('"', from + 1) : text.find_first_not_of("0123456789.", from);
            // A string without a closing quote is taken to the last byte, which keeps the replaced
            // span inside the text.
            if (end == std::string::npos) end = text.size() - 1;
            text.replace(from, end - from + 1, kValues[random() % kValues.size()]);
            break;
        }
    }
}

// One file to damage and the way to load it. The loader gets both paths because some loaders read
// a whole folder and others a single file; each lambda uses what it needs.
struct FuzzTarget {
    const char* folder;  // under the data folder
    const char* file;
    // Loads from the copied folder; the file inside it is the mutated one.
    std::function<void(const std::string& folder, const std::string& file)> load;
};

const FuzzTarget kTargets[] = {
    {"design", "items.json",
     [](const std::string&, const std::string& file) { ItemsListSO::Load(file, DesignNameChecks{}); }},
    {"design", "quests.json",
     [](const std::string& folder, const std::string&) { SaveDesignData::Load(folder); }},
    {"design", "fish.json",
     [](const std::string& folder, const std::string&) { SaveDesignData::Load(folder); }},
    {"design", "tutorials.json",
     [](const std::string& folder, const std::string&) { SaveDesignData::Load(folder); }},
    {"design", "residents.json",
     [](const std::string& folder, const std::string&) { SaveDesignData::Load(folder); }},
    {"design", "talents.json",
     [](const std::string& folder, const std::string&) { SaveDesignData::Load(folder); }},
    {"design", "crops.json",
     [](const std::string& folder, const std::string&) { SaveDesignData::Load(folder); }},
    {"locale", "English.json",
     [](const std::string& folder, const std::string&) { Localization::LoadTables(folder); }},
    {"locale", "Thai.json",
     [](const std::string& folder, const std::string&) { Localization::LoadTables(folder); }},
    {"sounds", "ChickenCrow.json",
     [](const std::string&, const std::string& file) { SynthParams::Load(file); }},
    {"music", "Desert_ambience_0.json",
     [](const std::string&, const std::string& file) { Score::Load(file); }},
    {"design", "enemies.json",
     [](const std::string&, const std::string& file) { EnemiesListSO::Load(file); }},
    {"maps", "home_island.tmj", [](const std::string&, const std::string& file) { Tilemap::LoadFile(file); }},
    {"design", "crystals.json",
     [](const std::string&, const std::string& file) { CrystalsListSO::Load(file, {}); }},
    {"design", "fox.json", [](const std::string&, const std::string& file) { FoxDesignSO::Load(file); }},
    {"design", "relics.json",
     [](const std::string& folder, const std::string& file) {
         // The items file beside it is an undamaged copy, so the catalogue loads normally and the
         // damage under test is in the relics alone.
         AllRelicsData_SO::Load(file, ItemsListSO::Load(folder + "/items.json", DesignNameChecks{}), {});
     }},
    {"design", "fishing.json",
     [](const std::string&, const std::string& file) { FishingDesign::Load(file, ItemsListSO{}); }},
    {"design", "recipes.json",
     [](const std::string& folder, const std::string& file) {
         RecipesListSO::Load(file, ItemsListSO::Load(folder + "/items.json", DesignNameChecks{}));
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FuzzTarget. A failing case is then printed as folder and file, not as raw bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.folder << "/" << target.file;
}

class DataFuzzTest : public ::testing::TestWithParam<FuzzTarget> {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override {
        // The translation tables are shared by the whole program. Clearing them keeps text from a
        // damaged table out of the tests that follow.
        Localization::Clear();
        Log::SetQuiet(false);
    }
};

TEST_P(DataFuzzTest, EveryMutationLoadsOrIsADataErrorNamingTheFile) {
    const FuzzTarget& target = GetParam();
    engine::testing::TempDir dir;
    const std::string folder = dir.File(target.folder);
    // The whole folder is copied, because several loaders read neighbouring files as well, and the
    // real data must not be overwritten.
    fs::copy(GameHarness::DataDir() + "/" + target.folder, folder, fs::copy_options::recursive);
    const std::string file = folder + "/" + target.file;
    const std::string original = ReadBytes(file);
    std::mt19937 random(20261224u + static_cast<unsigned>(original.size()));  // fixed per file
    int failures = 0;
    // Three failures are enough to show a broken loader; stopping there avoids up to 200 similar
    // reports.
    for (int i = 0; i < kMutationsPerFile && failures < 3; ++i) {
        std::string text = original;
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) Mutate(text, random);
        // The stream is a temporary that is destroyed at the end of this statement, so the text is
        // flushed and the file closed before the loader opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        try {
            target.load(folder, file);
        } catch (const DataError& error) {
            // Either is enough: the error's own file field or the path somewhere in its message.
            if (error.File() != file && std::string(error.what()).find(file) == std::string::npos) {
                ADD_FAILURE() << "mutation " << i << ": the message does not name " << file << ": "
                              << error.what();
                ++failures;
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << "mutation " << i << ": not a DataError: " << error.what();
            ++failures;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DataFiles, DataFuzzTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "items.json" becomes "items". The names must also be
                             // unique, so two targets may not share a file name up to the first
                             // dot.
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace game
