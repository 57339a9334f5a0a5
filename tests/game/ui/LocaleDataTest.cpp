// Every language the game lists is complete: it has a text for every key that English has.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/JsonFile.h"
#include "harness/GameHarness.h"

namespace fs = std::filesystem;

namespace {

void Flatten(const nlohmann::json& node, const std::string& prefix, std::map<std::string, std::string>& out) {
    for (const auto& [key, value] : node.items()) {
        std::string path = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object()) {
            Flatten(value, path, out);
        } else if (value.is_string()) {
            out[path] = value.get<std::string>();
        }
    }
}

std::map<std::string, std::string> Table(const fs::path& file) {
    std::map<std::string, std::string> table;
    Flatten(engine::JsonFile::ParseFile(file.string()), "", table);
    return table;
}

}  // namespace

TEST(LocaleData, EveryLanguageHasEveryEnglishKey) {
    const fs::path folder = fs::path(game::GameHarness::DataDir()) / "locale";
    const auto english = Table(folder / "English.json");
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
            EXPECT_TRUE(english.count(key)) << entry.path().stem().string() << " has " << key << " that English lacks";
        }
    }
}
