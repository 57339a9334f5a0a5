// The new-game question as a player meets it: the menu's new-game button opens it, cancel
// closes it and changes nothing, confirm wipes the saved game and starts a new one.

#include <gtest/gtest.h>

#include <memory>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingBar.h"
#include "game/core/SaveKeys.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace game {
namespace {

/// A game with a character, so that the start goes straight to play (a first start's intro
/// covers the screen, and the new-game question is asked from a running game).
struct GameWithACharacter {
    MemoryStore store;
    std::unique_ptr<GameHarness> h;

    GameWithACharacter() {
        store.SetInt(SaveKeys::kIsPlayerNameExist, 1);
        store.SetString(SaveKeys::kPlayerName, "Mira");
        store.SetInt(SaveKeys::kCoins, 250);
        GameHarness::Options options;
        options.store = &store;
        h = std::make_unique<GameHarness>(options);
        h->Step(4.0f);  // past the splash fade
    }

    bool IsActive(const char* name) const {
        SceneObject* object = h->Find(name);
        return object && object->ActiveInHierarchy();
    }

    void OpenTheQuestion() {
        ASSERT_FALSE(IsActive("NewGameConfirmTab")) << "hidden until asked";
        ASSERT_TRUE(h->Click("NewSaveButton"));
        h->Step(0.5f);  // the open animation
        ASSERT_TRUE(IsActive("NewGameConfirmTab"));
    }
};

TEST(NewGameConfirmTab, TheMenuButtonOpensItAndCancelClosesItChangingNothing) {
    GameWithACharacter game;
    ASSERT_NO_FATAL_FAILURE(game.OpenTheQuestion());
    auto* question = game.h->FindComponent<Text>("NewGameQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text, Localize("NewSave.Question"));
    EXPECT_NE(question->text, "NewSave.Question");

    ASSERT_TRUE(game.h->Click("NewGameCancelButton"));
    game.h->Step(0.5f);  // the close animation
    EXPECT_FALSE(game.IsActive("NewGameConfirmTab"));
    EXPECT_EQ(game.store.GetInt(SaveKeys::kCoins), 250) << "cancelling resets nothing";
    EXPECT_EQ(game.store.GetString(SaveKeys::kPlayerName), "Mira");
}

TEST(NewGameConfirmTab, ConfirmResetsTheSavedGameAndStartsANewOneThreeSecondsLater) {
    GameWithACharacter game;
    ASSERT_NO_FATAL_FAILURE(game.OpenTheQuestion());
    ASSERT_TRUE(game.h->Click("NewGameConfirmButton"));
    EXPECT_TRUE(game.IsActive("LoadingParent"));
    ASSERT_NE(LoadingBar::instance.Get(), nullptr);
    EXPECT_EQ(LoadingBar::instance->loadingText->text, Localize("LoadingBar.DeletingSavedData"));
    EXPECT_EQ(game.store.GetInt(SaveKeys::kCoins, -1), 0);
    EXPECT_EQ(game.store.GetInt("PlayerLevel"), 1);
    EXPECT_EQ(game.store.GetInt("ToggleSound"), 1);

    game.h->Step(2.8f);
    EXPECT_FALSE(game.IsActive("IntroPanel"));
    game.h->Step(0.5f);  // the scene is loaded again: a new game begins with its intro
    EXPECT_TRUE(game.IsActive("IntroPanel"));
    EXPECT_FALSE(game.IsActive("NewGameConfirmTab"));
}

}  // namespace
}  // namespace game
