// A game's start as a player sees it: a first start with its intro and new character, a
// continue with its welcome back, the name rule, and the save and quit buttons.

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;
using game::test::PlayedGame;
using game::test::StoreCharacter;

namespace {

/// True when an active text on screen shows exactly this text.
bool Shows(GameHarness& h, const std::string& wanted) {
    for (Text* text : h.Runtime().Scenes().FindObjectsOfType<Text>()) {
        if (text->text == wanted) return true;
    }
    return false;
}

bool IsActive(GameHarness& h, const char* name) {
    SceneObject* object = h.Find(name);
    return object && object->ActiveInHierarchy();
}

GameHarness::Options On(KeyValueStore& store) {
    GameHarness::Options options;
    options.store = &store;
    return options;
}

}  // namespace

TEST(Startup, FirstStartPlaysTheIntroThenAsksForANewCharacter) {
    GameHarness h;
    h.StepFrames(2);
    EXPECT_TRUE(IsActive(h, "IntroPanel"));
    EXPECT_FALSE(IsActive(h, "NewGamePlayerData"));

    h.Step(11.8f);
    EXPECT_TRUE(IsActive(h, "IntroPanel"));  // the intro lasts 12 s
    h.Step(0.3f);
    EXPECT_FALSE(IsActive(h, "IntroPanel"));
    EXPECT_TRUE(IsActive(h, "ThankYouTab"));
    EXPECT_TRUE(IsActive(h, "NewGamePlayerData"));
    EXPECT_EQ(PickPlayerTextureManager::instance->classNum, ToInt(ClassType::BeastMaster));
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 100.0f);
    EXPECT_EQ(h.FindComponent<Text>("HPStatsText")->text, "100 / 100") << "the bar shows the reset health";
    EXPECT_FLOAT_EQ(h.FindComponent<UIImage>("HealthBar")->fillAmount, 1.0f);
    EXPECT_EQ(PlayerStatsManager::instance->durabilityAmount, 100);
    EXPECT_TRUE(GameManager::instance->isSound);  // a new game turns sound and guide on
    EXPECT_TRUE(GameManager::instance->isGuide);
}

TEST(Startup, ContinueSkipsTheIntroAndWelcomesBack) {
    MemoryStore store;
    StoreCharacter(store, "Mira");
    GameHarness h(On(store));
    // The warm-up shows the character panel at scale 0, so that it initialises unseen.
    auto warmingUp = [&h] {
        const SceneObject* tab = h.Find("CharacterTab");
        return tab && tab->ActiveInHierarchy() && tab->transform().LocalScale().x == 0.0f;
    };

    h.StepFrames(2);
    EXPECT_FALSE(IsActive(h, "IntroPanel"));
    EXPECT_FALSE(IsActive(h, "NewGamePlayerData"));
    EXPECT_TRUE(Shows(h, Localize("Alerts.WelcomeBack")));
    EXPECT_EQ(PlayerStatsManager::instance->playerNameText->text, "Mira");

    h.Step(2.9f);
    EXPECT_FALSE(warmingUp());  // the splash still fades
    h.Step(0.2f);
    EXPECT_TRUE(warmingUp());
    h.Step(0.5f);
    EXPECT_FALSE(IsActive(h, "CharacterTab"));
}

TEST(Startup, NamesOfTwoToTwelveUnitsAreAccepted) {
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"", false},
        {"A", false},
        {"Al", true},
        {"Abcdefghijkl", true},
        {"Abcdefghijklm", false},
        {"สมชาย", true},             // five Thai letters, five units
        {"\xF0\x9F\x90\xBA", true},  // one wolf emoji is a surrogate pair: two units
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.Step(12.2f);
        PlayerStatsManager& stats = *PlayerStatsManager::instance;
        if (!c.name.empty()) stats.GetPlayerNameInput(c.name);
        stats.CompletePlayerNameEditing();
        h.StepFrames(1);
        EXPECT_EQ(stats.isName, c.accepted) << c.name;
        EXPECT_EQ(IsActive(h, "NewGamePlayerData"), !c.accepted) << c.name;
        EXPECT_EQ(Shows(h, Localize("Alerts.EnterValidName")), !c.accepted) << c.name;
        EXPECT_EQ(h.Store().GetInt(SaveKeys::kIsPlayerNameExist), c.accepted ? 1 : 0) << c.name;
    }
}

TEST(Startup, ANewCharacterClosedWithoutASaveContinuesNextTime) {
    MemoryStore store;
    {
        GameHarness h(On(store));
        h.Step(12.2f);
        PlayerStatsManager::instance->GetPlayerNameInput("Tavi");
        PlayerStatsManager::instance->CompletePlayerNameEditing();
        EXPECT_TRUE(Shows(h, Localize("Alerts.WelcomeToTaviksIsland")));
        h.Step(1.0f);
    }  // closed with no save point
    EXPECT_EQ(store.GetString(SaveKeys::kPlayerName), "Tavi");
    EXPECT_EQ(store.GetInt(SaveKeys::kPlayerClassNum), ToInt(ClassType::BeastMaster));
    EXPECT_FALSE(store.HasKey(SaveKeys::kCoins));  // nothing else was stored

    GameHarness again(On(store));
    again.StepFrames(2);
    EXPECT_FALSE(IsActive(again, "IntroPanel"));
    EXPECT_TRUE(Shows(again, Localize("Alerts.WelcomeBack")));
}

TEST(Startup, SaveButtonSavesShowsTheOverlayThenConfirms) {
    PlayedGame game;
    GameHarness& h = *game.h;
    ASSERT_TRUE(h.Click("SaveButton"));
    EXPECT_TRUE(IsActive(h, "LoadingParent"));
    EXPECT_TRUE(game.store.HasKey(SaveKeys::kCoins));  // the whole game was written
    h.Step(2.8f);
    EXPECT_TRUE(IsActive(h, "LoadingParent"));
    h.Step(0.3f);
    EXPECT_FALSE(IsActive(h, "LoadingParent"));
    EXPECT_TRUE(Shows(h, Localize("Alerts.SaveGameComplete")));
    EXPECT_FALSE(h.Runtime().QuitRequested());
}

TEST(Startup, QuitButtonSavesAndEndsTheGameThreeSecondsLater) {
    PlayedGame game;
    GameHarness& h = *game.h;
    ASSERT_TRUE(h.Click("QuitButton"));
    EXPECT_TRUE(IsActive(h, "LoadingParent"));
    EXPECT_TRUE(Shows(h, Localize("LoadingBar.SavingGameData")));
    EXPECT_TRUE(game.store.HasKey(SaveKeys::kCoins));  // the whole game was written
    h.Step(2.8f);
    EXPECT_FALSE(h.Runtime().QuitRequested());
    h.Step(0.3f);
    EXPECT_TRUE(h.Runtime().QuitRequested());
}
