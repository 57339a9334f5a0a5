// The language asked for at launch: the whole game shows it, from the intro to the panels, on a
// first start and on a continued game, and it is kept as the player's choice.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "harness/GameHarness.h"
#include "harness/LocaleTable.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Reads the locale file directly, so the result does not depend on the language the game currently
// shows.
std::map<std::string, std::string> Table(const std::string& language) {
    return test_support::LocaleTable(GameHarness::DataDir() + "/locale/" + language + ".json");
}

/// The active texts that show an English text whose Thai one differs, with its key.
std::vector<std::string> EnglishLeftOnScreen(GameHarness& h) {
    // Both tables are static, so the files are read once and shared by later calls.
    static const std::map<std::string, std::string> english = Table("English");
    static const std::map<std::string, std::string> thai = Table("Thai");
    // Keyed by the text, so when several keys share one English text, only the last in key order
    // is reported.
    std::map<std::string, std::string> keyOfText;
    for (const auto& [key, text] : english) {
        auto it = thai.find(key);
        // Texts that are the same in both languages prove nothing, and those of three bytes or
        // fewer could turn up by chance inside other words.
        if (it != thai.end() && it->second != text && text.size() > 3) keyOfText[text] = key;
    }
    std::vector<std::string> found;
    for (Text* text : h.Runtime().Scenes().FindObjectsOfType<Text>()) {
        if (!text->sceneObject().ActiveInHierarchy()) continue;
        for (const auto& [english_text, key] : keyOfText) {
            // Searches for a part rather than the whole, so English joined with a number or a name
            // is found too.
            if (!english_text.empty() && text->text.find(english_text) != std::string::npos) {
                found.push_back(text->sceneObject().Name() + ": " + key);
            }
        }
    }
    return found;
}

// The options hold only the address of the store, so the tests declare the store before the
// harness and it outlives it.
GameHarness::Options InThai(KeyValueStore& store) {
    GameHarness::Options options;
    options.store = &store;
    options.language = "Thai";
    return options;
}

}  // namespace

TEST(LaunchLanguage, ALanguageAskedForAtLaunchShowsFromTheIntroOnAndIsKept) {
    MemoryStore store;
    GameHarness h(InThai(store));
    h.StepFrames(2);
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(store.GetString(SaveKeys::kLocalizeCurLanguage), "Thai");
    EXPECT_EQ(EnglishLeftOnScreen(h), std::vector<std::string>{}) << "during the intro";
    // Long enough to pass the intro and reach the new-character panel.
    h.Step(12.5f);
    ASSERT_TRUE(h.Find("NewGamePlayerData")->ActiveInHierarchy());
    EXPECT_EQ(EnglishLeftOnScreen(h), std::vector<std::string>{}) << "on the new-character panel";
    // The language is shared by the whole process, so it is set back for the tests that follow.
    Localization::SetLanguage("English");
}

TEST(LaunchLanguage, ALanguageAskedForAtLaunchReplacesTheStoredOneOnAContinuedGame) {
    MemoryStore store;
    game::test::StoreCharacter(store);
    // Stores the opposite choice, so Thai can only come from the launch option.
    store.SetString(SaveKeys::kLocalizeCurLanguage, "English");
    GameHarness h(InThai(store));
    h.Step(game::test::kPastSplashSeconds);
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(store.GetString(SaveKeys::kLocalizeCurLanguage), "Thai");
    EXPECT_EQ(EnglishLeftOnScreen(h), std::vector<std::string>{});
    // Inactive texts are skipped by the search, so the inventory must be open before its texts
    // count.
    ASSERT_TRUE(h.Click("InventoryButton"));
    h.Step(1.0f);
    EXPECT_EQ(EnglishLeftOnScreen(h), std::vector<std::string>{}) << "with the inventory open";
    Localization::SetLanguage("English");
}
