// A game's start as a player sees it: a first start with its intro and new character, a
// continue with its welcome back, the name rule, and the save and quit buttons.

#include <gtest/gtest.h>

#include <functional>
#include <filesystem>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NullFontRasterizer.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/core/SaveBasicInfo.h"
#include "game/startup/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "harness/GameHarness.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/game/core/RecordingStore.h"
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

TEST(Startup, TheIntroIsSkippedByAClickEscapeSpaceOrTheGamepadSouthButton) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> press;
    };
    const Case cases[] = {
        {"click", [](GameHarness& h) { h.Click("IntroPanel"); }},
        {"Escape", [](GameHarness& h) { h.PressKey(Key::Escape); }},
        {"Space", [](GameHarness& h) { h.PressKey(Key::Space); }},
        {"gamepad south",
         [](GameHarness& h) {
             InputSystem& input = h.Runtime().System<InputSystem>();
             input.InjectGamepadButton(1, GamepadButton::South, true);
             h.StepFrames(1);
             input.InjectGamepadButton(1, GamepadButton::South, false);
             h.StepFrames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.Step(3.0f);
        ASSERT_TRUE(IsActive(h, "IntroPanel"));
        c.press(h);
        h.StepFrames(2);
        EXPECT_FALSE(IsActive(h, "IntroPanel"));
        EXPECT_FALSE(IsActive(h, "IntroBunny"));
        EXPECT_TRUE(IsActive(h, "NewGamePlayerData"));
    }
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
        {"\xF0\x9F\x90\xBA", true},  // a surrogate pair is two units (no fonts here to refuse it)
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

TEST(Startup, NamesWithLettersTheFontsCannotDrawAreRefused) {
    NullFontRasterizer fonts;
    fonts.firstMissingCodePoint = 0x1F000;  // no emoji, as in the game's pixel and Thai fonts
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"Mira", true},
        {"สมชาย", true},
        {"Mi\xF0\x9F\x90\xBA", false},  // a wolf after the letters
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.Runtime().System<UISystem>().SetFontRasterizer(&fonts);
        h.Step(12.2f);
        PlayerStatsManager& stats = *PlayerStatsManager::instance;
        stats.GetPlayerNameInput(c.name);
        stats.CompletePlayerNameEditing();
        h.StepFrames(1);
        EXPECT_EQ(stats.isName, c.accepted) << c.name;
        EXPECT_EQ(IsActive(h, "NewGamePlayerData"), !c.accepted) << c.name;
        EXPECT_EQ(Shows(h, Localize("Alerts.EnterValidName")), !c.accepted) << c.name;
        h.Runtime().System<UISystem>().SetFontRasterizer(nullptr);
    }
}

TEST(Startup, TypingANameDoesNotAlsoPlayTheGame) {
    GameHarness h;
    h.Step(12.2f);
    InputSystem& input = h.Runtime().System<InputSystem>();
    PlayerMovement& player = *PlayerMovement::instance;
    auto position = [&] { return player.transform().Position(); };
    ASSERT_TRUE(h.Click("NameField"));
    const Vec3 start = position();
    // "wade" typed with its keys held a moment each, then the gamepad's attack and dash buttons.
    for (Key key : {Key::W, Key::A, Key::D, Key::E}) {
        h.HoldKey(key, true);
        input.InjectText(
            std::string(1, static_cast<char>('a' + (static_cast<int>(key) - static_cast<int>(Key::A)))));
        h.Step(0.3f);
        EXPECT_FALSE(player.isAttacking);
        h.HoldKey(key, false);
        h.StepFrames(1);
    }
    // The gamepad's buttons: east is also Cancel (it closes the thank-you notice), south also
    // Submit (it ends the edit as Return does), so south comes last.
    for (GamepadButton button : {GamepadButton::East, GamepadButton::West, GamepadButton::South}) {
        input.InjectGamepadButton(1, button, true);
        h.StepFrames(2);
        input.InjectGamepadButton(1, button, false);
        h.StepFrames(2);
    }
    EXPECT_EQ(PlayerStatsManager::instance->playerName, "wade");
    EXPECT_FALSE(player.isAttacking || player.isShooting || player.isDashing);
    EXPECT_NEAR((position() - start).Length(), 0.0f, 0.001f);
    EXPECT_FALSE(IsActive(h, "ThankYouTab"));

    // Named and with the panels gone, the same keys play again.
    PlayerStatsManager::instance->CompletePlayerNameEditing();
    h.StepFrames(2);
    h.HoldKey(Key::D, true);
    h.Step(0.5f);
    h.HoldKey(Key::D, false);
    EXPECT_GT(position().x, start.x + 0.5f);
    h.HoldKey(Key::E, true);
    h.StepFrames(2);
    EXPECT_TRUE(player.isAttacking);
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

TEST(Startup, ANewSaveCoversTheScreenWithTheSplash) {
    MemoryStore store;
    StoreCharacter(store, "Mira");
    GameHarness::Options options;
    options.store = &store;
    GameHarness h(options);
    h.Step(4.0f);  // the start-up splash has faded out
    SaveBasicInfo::instance->StartNewSave();
    h.Step(1.0f);
    UIImage* splash = AnimationsManager::instance->splashImage.Get();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->sceneObject().ActiveInHierarchy());
    EXPECT_TRUE(splash->Enabled());
    float opacity = 1.0f;
    for (SceneObject* o = &splash->sceneObject(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>()) opacity *= group->alpha;
    }
    EXPECT_FLOAT_EQ(opacity, 1.0f);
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

// The alert after the save button says what happened to the save: a full disk (a write that
// fails) or a saved game that could not be opened (a session in memory) is no saved game.
TEST(Startup, SaveButtonTellsWhetherTheSaveWasKept) {
    Log::SetQuiet(true);
    engine::testing::TempDir dir;
    std::filesystem::create_directories(dir.File("isleborn.db"));  // a folder where the file should be
    std::unique_ptr<SqliteStore> unsaved = SqliteStore::Open(dir.File("isleborn.db"));
    test::RecordingStore fullDisk;
    fullDisk.failOnKey = SaveKeys::kCoins;
    MemoryStore kept;
    struct Case {
        const char* name;
        KeyValueStore* store;
        const char* alert;
    };
    for (const Case& c : {Case{"kept", &kept, "Alerts.SaveGameComplete"},
                          Case{"full disk", &fullDisk, "Alerts.SaveGameFailed"},
                          Case{"unsaved session", unsaved.get(), "Alerts.SaveGameFailed"}}) {
        SCOPED_TRACE(c.name);
        StoreCharacter(*c.store, "Mira");
        GameHarness::Options options;
        options.store = c.store;
        GameHarness h(options);
        h.Step(4.0f);
        ASSERT_TRUE(h.Click("SaveButton"));
        h.Step(3.1f);
        EXPECT_TRUE(Shows(h, Localize(c.alert)));
        EXPECT_NE(Localize("Alerts.SaveGameFailed"), Localize("Alerts.SaveGameComplete"));
    }
    EXPECT_FALSE(fullDisk.HasKey(SaveKeys::kCoins));  // the failed save left nothing of itself
    Log::SetQuiet(false);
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
