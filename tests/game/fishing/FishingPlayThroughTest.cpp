// A player's fishing trip with the keyboard: the pole chosen, a walk down the lane onto the
// dock and into its fishing spot facing the water, a cast with the fishing key, the key held
// whenever the hook is below the fish until the fish is landed, and the catch taken.

#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "game/farming/FarmToolsManager.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/fishing/FishingTestGame.h"

using namespace engine;
using namespace game;
using game::test::FishingTestGame;

TEST(FishingPlayThrough, WalkOntoTheDockCastReelInAndTakeTheFish) {
    FishingTestGame game;
    constexpr int kBait = 8027;
    const int bait = game.Inv().ReturnItemQuantityByItemCode(kBait);
    game.Put(game.Bag(0), kBait, bait > 0 ? bait : 3);
    const int baitBefore = game.Inv().ReturnItemQuantityByItemCode(kBait);
    FarmToolsManager::instance->selectedTool = 352;  // the fishing pole, as its slot in the tool bar picks it
    game.Fishing().chancesToNoLoot = 1;              // every roll catches: this trip is about the way there
    game.h->Step(0.2f);

    // Down the lane and the dock until the spot at its end brings up the fishing button.
    game.h->HoldKey(Key::S, true);
    float walked = 0.0f;
    while (!game.FishingButtonShows() && walked < 30.0f) {
        game.h->StepFrames(6);
        walked += 0.1f;
    }
    game.h->Step(0.4f);  // a few steps on, to the dock's edge
    game.h->HoldKey(Key::S, false);
    game.h->Step(0.3f);
    ASSERT_TRUE(game.FishingButtonShows()) << "walked " << walked << " s";
    EXPECT_EQ(PlayerMovement::instance->fishingDirectionTypeTracker, FishingDirectionType::FishingDown);

    game.h->PressKey(FishingMinigame::kFishingKey);
    EXPECT_TRUE(PlayerMovement::instance->isFishing);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kBait), baitBefore - 1);
    FishingMinigame& minigame = game.Minigame();
    game.h->Step(PlayerMovement::instance->fishingTime + 0.3f);
    ASSERT_TRUE(minigame.isGameStarted);
    ASSERT_TRUE(game.MiniGamePanelOpen());

    float reeled = 0.0f;
    while (!minigame.isFinished && reeled < 90.0f) {
        game.h->HoldKey(FishingMinigame::kFishingKey, minigame.hookPosition < minigame.fishPosition);
        game.h->StepFrames(1);
        reeled += 1.0f / 60.0f;
    }
    game.h->HoldKey(FishingMinigame::kFishingKey, false);
    ASSERT_TRUE(minigame.isFinished);
    game.h->Step(0.5f);
    EXPECT_FALSE(PlayerMovement::instance->isFishing) << "the pose ends with the minigame";
    ASSERT_TRUE(game.LootPanelOpen());

    ASSERT_TRUE(game.Fishing().lootGO.has_value());
    const int code = game.Fishing().lootGO->itemCode;
    ASSERT_TRUE(game.h->Click("FishingLootTake"));
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(code), 1);
    game.h->Step(0.5f);
    EXPECT_FALSE(game.LootPanelOpen());
}
