// The new-game question as a player meets it: the menu's new-game button opens it, cancel
// closes it and changes nothing, confirm wipes the saved game and starts a new one.

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingBar.h"
#include "game/core/SaveKeys.h"
#include "harness/PlayedGame.h"

using namespace engine;

namespace game {
namespace {

using test::PlayedGame;

void OpenTheQuestion(PlayedGame& game) {
    ASSERT_FALSE(game.Active("NewGameConfirmTab")) << "hidden until asked";
    ASSERT_TRUE(game.h->Click("NewSaveButton"));
    game.h->Step(0.5f);  // the open animation
    ASSERT_TRUE(game.Active("NewGameConfirmTab"));
}

TEST(NewGameConfirmTab, TheMenuButtonOpensItAndCancelClosesItChangingNothing) {
    PlayedGame game;
    game.store.SetInt(SaveKeys::kCoins, 250);
    ASSERT_NO_FATAL_FAILURE(OpenTheQuestion(game));
    auto* question = game.h->FindComponent<Text>("NewGameQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text, Localize("NewSave.Question"));
    EXPECT_NE(question->text, "NewSave.Question");

    ASSERT_TRUE(game.h->Click("NewGameCancelButton"));
    game.h->Step(0.5f);  // the close animation
    EXPECT_FALSE(game.Active("NewGameConfirmTab"));
    EXPECT_EQ(game.store.GetInt(SaveKeys::kCoins), 250) << "cancelling resets nothing";
    EXPECT_EQ(game.store.GetString(SaveKeys::kPlayerName), "Mira");
}

TEST(NewGameConfirmTab, ConfirmResetsTheSavedGameAndStartsANewOneThreeSecondsLater) {
    PlayedGame game;
    game.store.SetInt(SaveKeys::kCoins, 250);
    ASSERT_NO_FATAL_FAILURE(OpenTheQuestion(game));
    ASSERT_TRUE(game.h->Click("NewGameConfirmButton"));
    EXPECT_TRUE(game.Active("LoadingParent"));
    ASSERT_NE(LoadingBar::instance.Get(), nullptr);
    EXPECT_EQ(LoadingBar::instance->loadingText->text, Localize("LoadingBar.DeletingSavedData"));
    EXPECT_EQ(game.store.GetInt(SaveKeys::kCoins, -1), 0);
    EXPECT_EQ(game.store.GetInt("PlayerLevel"), 1);
    EXPECT_EQ(game.store.GetInt("ToggleSound"), 1);

    game.h->Step(2.8f);
    EXPECT_FALSE(game.Active("IntroPanel"));
    game.h->Step(0.5f);  // the scene is loaded again: a new game begins with its intro
    EXPECT_TRUE(game.Active("IntroPanel"));
    EXPECT_FALSE(game.Active("NewGameConfirmTab"));
}

}  // namespace
}  // namespace game
