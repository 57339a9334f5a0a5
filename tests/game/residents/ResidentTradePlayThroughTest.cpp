// A player's session with the smith: walk from the house down to the street and up to the
// armoury, talk to her through her bubble, open her shop, buy a wooden sword and sell it back.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/residents/ResidentsTestGame.h"

using namespace engine;
using namespace game;
using game::test::ResidentsTestGame;

namespace {

constexpr int kWoodenSword = 100;
constexpr int kStoneSword = 102;
constexpr float kMostWalkSeconds = 25.0f;

Vec3 PlayerAt() {
    return PlayerMovement::instance->sceneObject().transform().Position();
}

}  // namespace

TEST(ResidentTradePlayThrough, WalkToTheSmithTalkBuyASwordAndSellItBack) {
    ResidentsTestGame game;
    // A sword in hand already, so the bought one goes into the bag.
    game.Put(game.Melee(), kStoneSword, 1);
    ResidentsTestGame::SetCoins(50);
    NpcDialogue& smith = game.Resident("ArmourySmith");
    const Vec3 smithAt = smith.transform().Position();
    auto talkingToSmith = [&] { return CloseAllVendorsTabs::instance->Current() == &smith; };

    // Down to the street below the shops, along it, and up to the smith.
    game.h->WalkUntil(
        Key::S, [&] { return PlayerAt().y < smithAt.y - 2.0f; }, kMostWalkSeconds);
    game.h->WalkUntil(
        smithAt.x > PlayerAt().x ? Key::D : Key::A, [&] { return std::abs(PlayerAt().x - smithAt.x) < 0.3f; },
        kMostWalkSeconds);
    game.h->WalkUntil(Key::W, talkingToSmith, kMostWalkSeconds);
    ASSERT_TRUE(talkingToSmith()) << "stopped at " << PlayerAt().x << "," << PlayerAt().y
                                  << ", the smith is at " << smithAt.x << "," << smithAt.y;
    game.h->Step(0.5f);

    ASSERT_TRUE(game.h->Click("ResidentBubble_ArmourySmith"));
    game.h->Step(0.5f);
    EXPECT_EQ(smith.dialogueText->text, Localize(smith.resident.lines[0]));
    ASSERT_TRUE(game.h->Click("ResidentNextLine"));
    EXPECT_EQ(smith.dialogueText->text, Localize(smith.resident.lines[1]));

    ASSERT_TRUE(game.h->Click("ResidentShopButton"));
    game.h->Step(0.5f);
    const int slot = ResidentsTestGame::GoodIndex(smith, kWoodenSword);
    ASSERT_TRUE(game.h->Click("VendorSlot" + std::to_string(slot)));
    ASSERT_TRUE(game.h->Click("ShopBuyButton"));
    const int price = game.Def(kWoodenSword).itemValue;
    EXPECT_EQ(ResidentsTestGame::Coins(), 50 - price);
    InventorySlot* bought = game.Inv().ReturnInventorySlotByItemCode(kWoodenSword);
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->isBagSlot);

    // Sell it back from the bag beside the shop.
    game.Select(*bought);
    ASSERT_TRUE(game.h->Click("SellButton"));
    EXPECT_EQ(ResidentsTestGame::Coins(), 50);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kWoodenSword), 0);

    // Closing the shop closes the bag beside it; closing the dialogue offers the bubble again,
    // and walking away takes it down.
    ASSERT_TRUE(game.h->Click("ShopClose"));
    game.h->Step(0.5f);
    EXPECT_FALSE(smith.vendorGOParent->ActiveSelf());
    EXPECT_FALSE(game.Inv().inventoryParentGO->ActiveSelf());
    ASSERT_TRUE(game.h->Click("ResidentDialogueClose"));
    game.h->Step(0.5f);
    EXPECT_FALSE(smith.dialogueGO->ActiveSelf());
    EXPECT_TRUE(smith.interactEmote->ActiveSelf()) << "still beside her: the bubble is offered again";
    game.h->WalkUntil(
        Key::S, [&] { return !talkingToSmith(); }, kMostWalkSeconds);
    game.h->Step(0.5f);
    ASSERT_FALSE(talkingToSmith());
    game.h->Step(0.5f);
    EXPECT_FALSE(smith.interactEmote->ActiveSelf());
}
