// The smith's furnace: its bubble while the character stands at it, the repair panel's price,
// what a repair takes and keeps, and a player's visit.

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/items/CoinsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/upkeep/RepairItems.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Drives the furnace inside a running game: the character's body is placed near it or far away,
// physics steps update the range flag, and the repair panel is then opened and used. Durability
// and coins sit in two manager singletons, which the tests write directly before opening the
// panel. The expected price is 100 minus the durability, one coin a point. Panel texts are
// compared with strings built from the same localization tables, so no wording is fixed here.
PlayerStatsManager& Stats() {
    return *PlayerStatsManager::instance;
}
CoinsManager& Coins() {
    return *CoinsManager::instance;
}

RepairItems& Furnace(InventoryTestGame& game) {
    RepairItems* furnace = game.h->FindObjectOfType<RepairItems>();
    EXPECT_NE(furnace, nullptr) << "no furnace on the home island";
    return *furnace;
}

/// Puts the character beside the furnace and lets the physics notice.
void StandAtFurnace(InventoryTestGame& game, RepairItems& furnace) {
    const Vec3 at = furnace.transform().Position();
    // Placing the body directly skips the walk, so the scenery cannot get in the way; 0.7 below
    // the furnace counts as in range.
    game.h->Find(PlayerMovement::kHostName)->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 0.7f});
    game.h->Step(0.2f);
}

// Six units below is out of range, and the half second gives the panel and the bubble time to
// finish closing before a test looks at them.
void LeaveFurnace(InventoryTestGame& game, RepairItems& furnace) {
    const Vec3 at = furnace.transform().Position();
    game.h->Find(PlayerMovement::kHostName)->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 6.0f});
    game.h->Step(0.5f);
}

std::string PanelText(const RepairItems& furnace) {
    return furnace.repairText->text;
}

std::string PriceText(int price) {
    return Localize("RepairItem.RepairYourEquipment") + " " + std::to_string(price) + " " +
           Localize("Dock.goldCoins") + "?";
}

}  // namespace

TEST(RepairItems, ThePanelAsksOneCoinPerMissingPoint) {
    InventoryTestGame game;  // the texts are read once the game has loaded them
    struct Case {
        int durability;
        std::string text;
    };
    // Durability 73 costs 100 - 73 = 27 and 0 costs the full 100. At 100 the panel shows a
    // different sentence instead of a price of 0.
    const Case cases[] = {
        {73, PriceText(27)},
        {0, PriceText(100)},
        {99, PriceText(1)},
        {100, Localize("RepairItem.EquipmentInGoodCondition")},
    };
    RepairItems& furnace = Furnace(game);
    StandAtFurnace(game, furnace);
    for (const Case& c : cases) {
        Stats().durabilityAmount = c.durability;
        furnace.EnableRepairTab();
        EXPECT_EQ(PanelText(furnace), c.text) << c.durability;
        EXPECT_EQ(furnace.durabilityText->text,
                  Localize("ChrTab.Durability") + ": " + std::to_string(c.durability));
        // Closing here makes the next case open the panel anew with its own durability.
        furnace.CloseRepairTab();
    }
}

TEST(RepairItems, TooFewCoinsChangeNothing) {
    InventoryTestGame game;
    RepairItems& furnace = Furnace(game);
    StandAtFurnace(game, furnace);
    Stats().durabilityAmount = 73;
    // One coin short of the price of 27, the closest amount that must still be refused.
    Coins().coinsAmount = 26;
    // Both values are stored beforehand, so the store checks below compare against known numbers
    // and would notice a refused repair that wrote something else.
    Coins().SaveCoinsAmount();
    Stats().SaveDurabilityAmount();
    furnace.EnableRepairTab();

    furnace.RepairEquipment();

    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.YouDontHaveEnoughCoins"));
    EXPECT_EQ(Stats().durabilityAmount, 73);
    EXPECT_EQ(Coins().coinsAmount, 26);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kCoins), 26);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kDurabilityAmount), 73);
    EXPECT_EQ(PanelText(furnace), PriceText(27));
}

TEST(RepairItems, NothingToRepairSaysSo) {
    InventoryTestGame game;
    RepairItems& furnace = Furnace(game);
    StandAtFurnace(game, furnace);
    Stats().durabilityAmount = 100;
    // With 40 coins in hand, the refusal cannot come from a lack of money.
    Coins().coinsAmount = 40;
    furnace.EnableRepairTab();
    furnace.RepairEquipment();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.YouDontNeedToRepairYourItems"));
    EXPECT_EQ(Coins().coinsAmount, 40);
}

// The test itself never asks for a save. The inner scope destroys the first game, and the second
// one opens on the same store, so 100 durability and 30 - 27 = 3 coins have to come back from what
// was stored.
TEST(RepairItems, ARepairIsKeptWithTheCoinsItTookEvenWithoutASavePoint) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        RepairItems& furnace = Furnace(game);
        StandAtFurnace(game, furnace);
        Stats().durabilityAmount = 73;
        Coins().coinsAmount = 30;
        furnace.EnableRepairTab();
        furnace.RepairEquipment();
        EXPECT_EQ(Stats().durabilityAmount, 100);
        EXPECT_EQ(Coins().coinsAmount, 3);
        // The panel no longer offers the repair just made.
        EXPECT_EQ(PanelText(furnace), Localize("RepairItem.EquipmentInGoodCondition"));
    }
    InventoryTestGame again(&store);
    EXPECT_EQ(Stats().durabilityAmount, 100);
    EXPECT_EQ(Coins().coinsAmount, 3);
}

TEST(RepairItems, FromAfarThePanelStaysShutAndWalkingAwayClosesIt) {
    InventoryTestGame game;
    RepairItems& furnace = Furnace(game);
    // The character has not been moved yet and stands at its starting place, out of the furnace's
    // range.
    furnace.EnableRepairTab();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.YouAreTooFarAway"));
    EXPECT_FALSE(furnace.IsRepairTabShowing());

    StandAtFurnace(game, furnace);
    furnace.EnableRepairTab();
    // The panel gets time to open fully, so the check after leaving proves a real closing.
    game.h->Step(0.5f);
    ASSERT_TRUE(furnace.IsRepairTabShowing());
    LeaveFurnace(game, furnace);
    EXPECT_FALSE(furnace.inRange);
    EXPECT_FALSE(furnace.IsRepairTabShowing());
    EXPECT_FALSE(furnace.emoteGO->ActiveSelf()) << "the bubble goes with the character";
}

TEST(RepairItemsPlay, WalkUpTapTheBubbleAndRepair) {
    InventoryTestGame game;
    RepairItems& furnace = Furnace(game);
    Stats().durabilityAmount = 55;
    Coins().coinsAmount = 60;
    ASSERT_FALSE(game.h->Find("RepairBubble")) << "no bubble while the character is away";

    StandAtFurnace(game, furnace);
    game.h->Step(0.5f);  // the bubble pops up
    ASSERT_TRUE(game.h->Click("RepairBubble"));
    game.h->Step(0.5f);
    ASSERT_TRUE(furnace.IsRepairTabShowing());
    // From durability 55 the price is 100 - 55 = 45, which leaves 60 - 45 = 15 coins after the
    // repair.
    EXPECT_EQ(PanelText(furnace), PriceText(45));

    ASSERT_TRUE(game.h->Click("RepairButton"));
    EXPECT_EQ(Stats().durabilityAmount, 100);
    EXPECT_EQ(Coins().coinsAmount, 15);

    ASSERT_TRUE(game.h->Click("RepairCloseButton"));
    game.h->Step(0.5f);
    EXPECT_FALSE(furnace.IsRepairTabShowing());
}

TEST(RepairItems, SteppingOutAndStraightBackKeepsTheBubble) {
    InventoryTestGame game;
    RepairItems& furnace = Furnace(game);
    StandAtFurnace(game, furnace);
    game.h->Step(0.5f);
    const Vec3 at = furnace.transform().Position();
    Rigidbody2D& body = *game.h->Find(PlayerMovement::kHostName)->GetComponent<Rigidbody2D>();
    body.SetPosition({at.x, at.y - 6.0f});
    // LeaveFurnace would not do here: its half second lets the closing finish. Three frames are
    // only 0.05 seconds, so the return happens in the middle of it.
    game.h->StepFrames(3);  // out: the bubble starts closing
    body.SetPosition({at.x, at.y - 0.7f});
    // A full second outlasts the closing, so a close that was not cancelled would have hidden the
    // bubble by the time it is checked.
    game.h->Step(1.0f);  // back before it finished
    EXPECT_TRUE(furnace.inRange);
    EXPECT_TRUE(furnace.emoteGO->ActiveSelf());
}
