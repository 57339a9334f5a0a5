// Gifts to the residents: hearts from favourites under the one shared wall-clock cooldown,
// the bar from tokens, their limits, and the measures surviving a restart.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/farming/RepTimer.h"
#include "harness/LogCapture.h"
#include "tests/game/residents/ResidentsTestGame.h"

using namespace engine;
using namespace game;
using game::test::ResidentsTestGame;

namespace {

constexpr const char* kSmith = "ArmourySmith";
constexpr const char* kBrewer = "PotionShopBrewer";
// Gift numbers are cast to ReputationTypes, so they have to follow its order. The tests below
// expect token one to add 1 to the bar and token two to add 2.
constexpr int kFavFoodOne = 0;
constexpr int kTokenOne = 4;
constexpr int kTokenTwo = 5;

ReputationManager& Rep() {
    return *ReputationManager::instance;
}

/// Talks to the resident at `spot` and hands over gift `itemNum`, holding `held` of it first.
void Give(ResidentsTestGame& game, const std::string& spot, int itemNum, int held = 1) {
    NpcDialogue& npc = game.Resident(spot);
    // HandInItem is given just a gift number, so the resident who receives it has to be made the
    // current one first.
    CloseAllVendorsTabs::instance->UpdateCurrentNPCDialogue(npc);
    // The same gift number stands for an item code in each resident's own record, so the code is
    // looked up there before the bag is filled.
    const int code = Rep().ReturnItemCodeByItemTypeOfRepSO(*Rep().ReturnRepSOByNPCNum(npc.resident.npcNumber),
                                                           static_cast<ReputationTypes>(itemNum));
    // Nothing is added when enough is already held, so a gift left over from a refusal is offered
    // again instead of a new one.
    if (game.Inv().ReturnItemQuantityByItemCodeInAllInventory(code) < held) game.Put(game.Bag(0), code, held);
    // Drops earlier messages, so that a later Alerted check sees what this hand-in caused.
    game.ClearAlert();
    Rep().HandInItem(itemNum);
}

int Held(ResidentsTestGame& game, int npcNumber, int itemNum) {
    const int code = Rep().ReturnItemCodeByItemTypeOfRepSO(*Rep().ReturnRepSOByNPCNum(npcNumber),
                                                           static_cast<ReputationTypes>(itemNum));
    return game.Inv().ReturnItemQuantityByItemCodeInAllInventory(code);
}

void PassCooldown(ResidentsTestGame& game) {
    const float ms = Rep().repTimerRef->msToWait;
    // Goes one second past the full wait, so the check doesn't sit on the exact boundary. The wall
    // clock is moved directly, since stepping through the whole wait would be slow.
    game.h->Clock().AdvanceMilliseconds(static_cast<uint64_t>(ms) + 1000);
    game.h->Step(0.1f);
}

}  // namespace

TEST(Reputation, AFavouriteDuringTheSharedCooldownIsRefusedWhileTokensStillCount) {
    ResidentsTestGame game;
    // With a wait of zero the second favourite would be accepted and the refusal below would prove
    // nothing.
    ASSERT_GT(Rep().repTimerRef->msToWait, 0.0f);
    // Has to exist before the first gift, because the timer's start is logged during that hand-in.
    test_support::LogCapture log;
    Give(game, kSmith, kFavFoodOne, 2);
    EXPECT_EQ(log.CountContaining("Reputation Timer Started"), 1);
    EXPECT_EQ(ResidentsTestGame::Rep(0).heartAmount, 1);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::ResidentHearts(0)), 1) << "written at once";

    // Another resident's favourite: the cooldown is shared, so refused and nothing taken.
    Give(game, kBrewer, kFavFoodOne);
    EXPECT_TRUE(game.Alerted("Alerts.CooldownNotReadyYet")) << game.Alert();
    EXPECT_EQ(ResidentsTestGame::Rep(3).heartAmount, 0);
    // Give put one in the bag and the refusal must leave it there, so the count is still 1.
    EXPECT_EQ(Held(game, 3, kFavFoodOne), 1);

    // Tokens need no wait.
    Give(game, kBrewer, kTokenTwo);
    EXPECT_EQ(ResidentsTestGame::Rep(3).repAmount, 2);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::ResidentRepBar(3)), 2);

    // Once the wall clock has moved past the wait, the favourite is taken.
    PassCooldown(game);
    // Hands over the very favourite that was refused earlier, since Give finds it still in the
    // bag.
    Give(game, kBrewer, kFavFoodOne);
    EXPECT_EQ(ResidentsTestGame::Rep(3).heartAmount, 1);
}

TEST(Reputation, HeartsStopAtTwelveAndTheBarAtOneHundred) {
    ResidentsTestGame game;
    ReputationNPCSO& smith = ResidentsTestGame::Rep(0);
    // Writing 11 into the record puts one gift between the smith and the limit, without eleven
    // cooldowns.
    smith.heartAmount = 11;
    Give(game, kSmith, kFavFoodOne);
    EXPECT_EQ(smith.heartAmount, 12);
    // Needed because a running cooldown is reported ahead of full hearts, and the second gift
    // would then be refused for the wrong reason.
    PassCooldown(game);
    Give(game, kSmith, kFavFoodOne);
    EXPECT_TRUE(game.Alerted("Alerts.Rep.FullHeartsRep")) << game.Alert();
    EXPECT_EQ(smith.heartAmount, 12);
    EXPECT_EQ(Held(game, 0, kFavFoodOne), 1) << "nothing taken";

    struct Case {
        int bar, itemNum, after;
        bool refused;
    };
    // The bar is capped, not refused, while it is below 100: 99 plus 2 would be 101 and becomes
    // 100, and the token is spent. A refusal needs a bar that already stands at 100.
    const Case cases[] = {{99, kTokenTwo, 100, false},
                          {99, kTokenOne, 100, false},
                          {100, kTokenOne, 100, true},
                          {100, kTokenTwo, 100, true}};
    for (const Case& c : cases) {
        smith.repAmount = c.bar;
        Give(game, kSmith, c.itemNum);
        const int held = Held(game, 0, c.itemNum);
        EXPECT_EQ(smith.repAmount, c.after) << c.bar << " + gift " << c.itemNum;
        EXPECT_EQ(game.Alerted("Alerts.Rep.FullBarRep"), c.refused) << game.Alert();
        EXPECT_EQ(held, c.refused ? 1 : 0) << "a refused token stays in the bag";
        // Removes the refused token, so that it can't be counted in a later case.
        if (held)
            game.Inv().ReduceItemAmount(
                *game.Inv().ReturnInventorySlotByItemCode(
                    Rep().ReturnItemCodeByItemTypeOfRepSO(smith, static_cast<ReputationTypes>(c.itemNum))),
                1, true);
    }
}

TEST(Reputation, TheBarShowsPointsOverTheMaximum) {
    ResidentsTestGame game;
    EXPECT_EQ(Rep().BarText(50), "50 / 100");
    // The fill is a fraction of the maximum, 50 / 100 = 0.5, while the text keeps the points
    // themselves.
    EXPECT_FLOAT_EQ(Rep().BarFill(50), 0.5f);
    EXPECT_EQ(Rep().BarText(100), "100 / 100");
    EXPECT_FLOAT_EQ(Rep().BarFill(100), 1.0f);
}

TEST(Reputation, HeartsAndBarSurviveARestartAndADamagedValueStaysInRange) {
    // Declared outside the inner block so that it outlives the first game. That game is destroyed
    // at the closing brace, and the second one loads what it left here.
    MemoryStore store;
    {
        ResidentsTestGame game(&store);
        Give(game, kSmith, kFavFoodOne);
        Give(game, kSmith, kTokenOne);
        game.h->Step(0.1f);
    }
    // Written while no game is running, so the second start has to load it: 400 must come out as
    // the limit of 12.
    store.SetInt(SaveKeys::ResidentHearts(3), 400);
    ResidentsTestGame game(&store);
    EXPECT_EQ(ResidentsTestGame::Rep(0).heartAmount, 1);
    EXPECT_EQ(ResidentsTestGame::Rep(0).repAmount, 1);
    EXPECT_EQ(ResidentsTestGame::Rep(3).heartAmount, 12);
    // The shared cooldown is still running after the restart.
    Give(game, kBrewer, kFavFoodOne);
    // The first game's gift went to the smith, so this refusal shows that the shared wait was
    // stored too. The brewer's hearts are also full at 12 here, yet the cooldown is the alert
    // expected, which fixes the order of the two checks.
    EXPECT_TRUE(game.Alerted("Alerts.CooldownNotReadyYet")) << game.Alert();
}
