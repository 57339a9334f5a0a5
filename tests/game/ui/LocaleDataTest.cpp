// Every language the game lists is complete: it has a text for every key that English has.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "harness/GameHarness.h"
#include "harness/LocaleTable.h"

namespace fs = std::filesystem;

namespace {

// Reads the JSON files of the locale folder into maps from key to text and compares each language
// with English in both directions, so a missing key, an empty text and a stray key all fail.
// English is loaded and checked first, because the other files are measured against it.
std::map<std::string, std::string> Table(const fs::path& file) {
    return test_support::LocaleTable(file.string());
}

}  // namespace

TEST(LocaleData, EveryLanguageHasEveryEnglishKey) {
    const fs::path folder = fs::path(game::GameHarness::DataDir()) / "locale";
    const auto english = Table(folder / "English.json");
    // Stops here on an empty table, which would otherwise leave the loops over English nothing to
    // check.
    ASSERT_FALSE(english.empty());
    for (const auto& [key, text] : english) EXPECT_FALSE(text.empty()) << "English " << key;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "English") continue;
        const auto other = Table(entry.path());
        for (const auto& [key, text] : english) {
            auto found = other.find(key);
            EXPECT_TRUE(found != other.end() && !found->second.empty())
                << entry.path().stem().string() << " lacks " << key;
        }
        for (const auto& [key, text] : other) {
            EXPECT_TRUE(english.count(key))
                << entry.path().stem().string() << " has " << key << " that English lacks";
        }
    }
}
