// A player's session at the fish oven: with a carp and wood in the bag, walk from the house to
// the oven by the fishing hut, open it from its emote, pick the carp and a dish, cook, and find
// the dish in the bag.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/fishing/FishOvenObject.h"
#include "game/fishing/FishingOven.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

constexpr int kCarp = 7100;
constexpr int kWood = 6001;
constexpr int kGrilledFish = 70;
constexpr float kMostWalkSeconds = 20.0f;

Vec3 PlayerAt() {
    return PlayerMovement::instance->sceneObject().transform().Position();
}

}  // namespace

TEST(FishOvenPlayThrough, WalkToTheOvenCookACarpAndFindTheDishInTheBag) {
    InventoryTestGame game;
    game.Put(game.Bag(0), kCarp, 1);
    game.Put(game.Bag(1), kWood, 1);
    FishOvenObject& oven = *FishingOven::instance->fishOvenObject;
    const Vec3 ovenAt = oven.sceneObject().transform().Position();

    // Down the lane from the house to the oven's row, then along it to the oven.
    game.h->WalkUntil(
        ovenAt.y < PlayerAt().y ? Key::S : Key::W, [&] { return std::abs(PlayerAt().y - ovenAt.y) < 0.3f; },
        kMostWalkSeconds);
    game.h->WalkUntil(
        ovenAt.x > PlayerAt().x ? Key::D : Key::A, [&] { return oven.inRange; }, kMostWalkSeconds);
    ASSERT_TRUE(oven.inRange) << "stopped at " << PlayerAt().x << "," << PlayerAt().y << ", the oven is at "
                              << ovenAt.x << "," << ovenAt.y;
    game.h->Step(0.5f);

    // The walk may have picked up wood lying on the way.
    const int woodBefore = game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kWood);
    ASSERT_TRUE(game.h->Click("FishOvenEmote"));
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("FishOvenFishEntry"));
    ASSERT_TRUE(game.h->Click("RecipeGrilledFish"));
    ASSERT_TRUE(game.h->Click("FishOvenCook"));
    game.h->Step(16.0f);

    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kGrilledFish), 1);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kCarp), 0);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kWood), woodBefore - 1);
    // The carp is gone from the oven's list too, and the panel closes again.
    EXPECT_TRUE(FishingOven::instance->fishEntriesArr.empty());
    ASSERT_TRUE(game.h->Click("FishOvenClose"));
    game.h->Step(0.5f);
    EXPECT_FALSE(FishingOven::instance->fishOvenTab->ActiveInHierarchy());
}
