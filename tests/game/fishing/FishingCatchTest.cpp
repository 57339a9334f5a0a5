// The catch: the roll and its thresholds, taking the catch into the bag and the fishing book,
// losing an untaken catch, a full bag, the bait the fish collector keeps, the fishing point a
// catch may bring, and the key and the gamepad that press the fishing button.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UISystem.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/fishing/FishingDirection.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/XPManager.h"
#include "tests/game/fishing/FishingTestGame.h"

using namespace engine;
using namespace game;
using game::test::FishingTestGame;
using game::test::kCatchA;

namespace {
constexpr int kFishingPole = 352;
constexpr int kBait = 8027;
/// A fishing-book record with only what the catch reads: its saved name and its item.
FishSO BookFish(const std::string& fishName, int itemCode) {
    FishSO fish;
    fish.fishName = fishName;
    fish.itemCode = itemCode;
    return fish;
}

}  // namespace

// Tries all ten rolls with and without the hut. A threshold of 8 catches on 8, 9 and 10; the hut
// lowers it to 7, so four rolls out of ten catch.
TEST(FishingCatch, ARollAtOrAboveTheThresholdCatchesAndTheFishingHutLowersItByOne) {
    FishingTestGame game;
    FishingManager& fishing = game.Fishing();
    // The expected values 7 and 8 below are written out on the basis of this setting, so a retuned
    // threshold stops the test here.
    ASSERT_EQ(fishing.chancesToNoLoot, 8);
    for (const bool hut : {false, true}) {
        game.SetBuff(PassiveBuffType::FishingHutQuestUnlock, hut);
        for (int roll = 1; roll <= 10; ++roll) {
            SCOPED_TRACE(std::string(hut ? "fishing hut, " : "") + "roll " + std::to_string(roll));
            // Alerts and experience are cleared before each roll so that the checks see what this
            // roll alone produced.
            AnimationsManager::instance->ResetObjectsPool();
            XPManager::instance->currentXP = 0;
            // Fixes the outcome of the next draw between 1 and 10. It belongs directly before the
            // call under test, since another draw in between would take the seeded value.
            game.SeedNextDraw(1, 10, roll);
            fishing.CreateRandomLoot();
            const bool caught = roll >= (hut ? 7 : 8);
            EXPECT_TRUE(game.LootPanelOpen());
            EXPECT_EQ(fishing.lootGO.has_value(), caught);
            EXPECT_EQ(game.TakeButtonInteractable(), caught);
            // The alert is expected only where the hut made the difference: a 7 would have missed
            // at the threshold of 8, while 8 and above catch anyway.
            EXPECT_EQ(game.BorderAlertShows("Alerts.ImprovedFishingChange"), hut && roll == 7);
            const int xp = XPManager::instance->currentXP;
            if (caught) {
                EXPECT_EQ(fishing.lootGO->itemCode, kCatchA) << "entry 0 of the pool is never caught";
                // Only the range is checked, because the test fixes the catch roll and not the
                // amount of experience.
                EXPECT_GE(xp, 2);
                EXPECT_LE(xp, 6);
                EXPECT_EQ(game.LootName(), Localize("Items.Bone.Name"));
            } else {
                EXPECT_EQ(xp, 0);
                EXPECT_EQ(game.LootName(), Localize("Fishing.FishGotAway") + "...");
            }
            // Closes the panel before the next roll; left open, it would make that roll's panel
            // check pass by itself.
            fishing.DisableFishingLootTab();
            game.h->Step(0.5f);
        }
    }
}

TEST(FishingCatch, TakingAFishMarksItInTheBookOnceAndAnotherOneGoesToTheBagQuietly) {
    FishingTestGame game;
    FishingManager& fishing = game.Fishing();
    // The book is cut down to two records: the fish that will be caught, and a second one that
    // must stay unfound throughout.
    fishing.allFishSOArr = {BookFish("Fish_TestBone", kCatchA), BookFish("Fish_TestGel", test::kCatchB)};
    for (int catchNumber = 1; catchNumber <= 2; ++catchNumber) {
        SCOPED_TRACE("catch " + std::to_string(catchNumber));
        AnimationsManager::instance->ResetObjectsPool();
        // The quest text is emptied as well, so on the second catch an empty string proves that
        // nothing new was announced.
        AnimationsManager::instance->questAlertText->text.clear();
        game.SeedNextDraw(1, 10, 10);
        fishing.CreateRandomLoot();
        game.h->Step(0.6f);  // the panel grows to its size
        // Taking goes through a real click, so this also covers the button's wiring. The bag then
        // holds one fish after the first round and two after the second.
        ASSERT_TRUE(game.h->Click("FishingLootTake"));
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCatchA), catchNumber);
        EXPECT_FALSE(game.TakeButtonInteractable());
        EXPECT_TRUE(fishing.allFishSOArr[0].isFishFound);
        EXPECT_FALSE(fishing.allFishSOArr[1].isFishFound);
        EXPECT_EQ(game.Store().GetInt("Fish_TestBone"), 1) << "the book is stored at once";
        const bool first = catchNumber == 1;
        EXPECT_EQ(game.BorderAlertShows("Alerts.NewFishAddedToFishingBook"), first);
        EXPECT_EQ(
            game.QuestAlert(),
            first ? Localize("Alerts.FoundNewFish") + ": " + Localize("Items.Bone.Name") : std::string());
        // Nobody closes the panel here: after a successful take it must close by itself within
        // this second.
        game.h->Step(1.0f);
        EXPECT_FALSE(game.LootPanelOpen());
    }
}

TEST(FishingCatch, TheMasterAnglerSometimesLandsASecondFish) {
    FishingTestGame game;
    FishingManager& fishing = game.Fishing();
    game.SetBuff(PassiveBuffType::FishingProfUnlock, true);
    int total = 0;
    for (int draw = 1; draw <= 9; ++draw) {
        // The catch is put in place directly, without a roll, so that the seeded draw below is
        // left for the second-fish chance.
        fishing.lootGO = *game.Inv().ReturnItemScriptByItemCode(kCatchA);
        AnimationsManager::instance->ResetObjectsPool();
        game.SeedNextDraw(1, 9, draw);
        fishing.AddLootItem();
        // Draws 8 and 9 add a second fish and the other seven add one, so the bag ends with 7 + 4
        // = 11.
        const int added = draw > 7 ? 2 : 1;
        total += added;
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCatchA), total) << "draw " << draw;
        EXPECT_EQ(game.BorderAlertShows("Alerts.ExtraFishAdded"), added == 2) << "draw " << draw;
    }
}

// When the bag has no room, taking must change nothing: the catch stays pending, the button stays
// usable and the book is not marked, since a fish counts as found when it is taken rather than
// when it is hooked.
TEST(FishingCatch, AFullBagKeepsTheCatchOnThePanel) {
    FishingTestGame game;
    FishingManager& fishing = game.Fishing();
    fishing.allFishSOArr = {BookFish("Fish_TestBone", kCatchA)};
    // The bag is filled with a different item, so the catch has no stack of its own to join.
    game.FillBag(kBait);
    game.SeedNextDraw(1, 10, 10);
    fishing.CreateRandomLoot();
    fishing.AddLootItem();
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCatchA), 0);
    EXPECT_TRUE(game.LootPanelOpen());
    EXPECT_TRUE(game.TakeButtonInteractable()) << "it can be taken once there is room";
    EXPECT_TRUE(fishing.lootGO.has_value());
    EXPECT_FALSE(fishing.allFishSOArr[0].isFishFound);
}

TEST(FishingCatch, LeavingTheSpotLosesAnUntakenCatch) {
    FishingTestGame game;
    FishingManager& fishing = game.Fishing();
    SceneObject* spot = game.h->Find("FishingSpotDock");  // the spot at the end of the dock
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->GetComponent<FishingDirection>(), nullptr);
    Rigidbody2D& body = *PlayerMovement::instance->GetComponent<Rigidbody2D>();
    const Vec3 at = spot->transform().Position();
    // Places the body on the spot instead of walking there; the short step that follows lets the
    // game notice the new position before the button is checked.
    body.SetPosition({at.x, at.y});
    game.h->Step(0.2f);
    EXPECT_TRUE(game.FishingButtonShows());
    EXPECT_EQ(PlayerMovement::instance->fishingDirectionTypeTracker, FishingDirectionType::FishingDown);

    game.SeedNextDraw(1, 10, 10);
    fishing.CreateRandomLoot();
    ASSERT_TRUE(game.LootPanelOpen());
    // Six units away is far enough to leave the spot. Leaving must both close the panel and drop
    // the pending catch.
    body.SetPosition({at.x, at.y + 6.0f});
    game.h->Step(1.0f);
    EXPECT_FALSE(game.LootPanelOpen());
    EXPECT_FALSE(fishing.lootGO.has_value());
    EXPECT_FALSE(game.FishingButtonShows());
    // Taking after the loss must be harmless and add nothing, even though no catch is pending any
    // more.
    fishing.AddLootItem();
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCatchA), 0);
}

TEST(FishingCatch, TheFishCollectorKeepsTheBaitOnTwoDrawsInNine) {
    FishingTestGame game;
    FarmToolsManager::instance->selectedTool = kFishingPole;
    // Twenty is enough for the whole test: the nine casts without the collector take it to 11, and
    // the collector's seven spending draws take it to 4.
    game.Put(game.Bag(0), kBait, 20);
    int left = 20;
    for (const bool collector : {false, true}) {
        game.SetBuff(PassiveBuffType::FishCollectUnlock, collector);
        for (int draw = 1; draw <= 9; ++draw) {
            AnimationsManager::instance->ResetObjectsPool();
            game.SeedNextDraw(1, 9, draw);
            PlayerMovement::instance->FishingButton();
            // With the collector, draws 8 and 9 keep the bait. The same draws without it must
            // still spend one, which the first round proves.
            const bool kept = collector && draw >= 8;
            if (!kept) --left;
            EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kBait), left) << collector << " draw " << draw;
            EXPECT_EQ(game.BorderAlertShows("Alerts.baitNotConsumed"), kept) << collector << " draw " << draw;
        }
    }
}

TEST(FishingCatch, ACatchBringsAFishingPointOnFiveDrawsInNineUpToTheMaximum) {
    FishingTestGame game;
    ProfessionsManager& professions = *ProfessionsManager::instance;
    for (int draw = 1; draw <= 9; ++draw) {
        // Reset for each draw so that the outcomes are independent: draws 5 to 9 give 11, draws 1
        // to 4 leave 10.
        professions.fishingProfLevel = 10.0f;
        game.SeedNextDraw(1, 9, draw);
        professions.CheckForFishingSkillPoint();
        EXPECT_FLOAT_EQ(professions.fishingProfLevel, draw >= 5 ? 11.0f : 10.0f) << "draw " << draw;
    }
    professions.fishingProfLevel = 99.0f;
    game.SeedNextDraw(1, 9, 9);
    professions.CheckForFishingSkillPoint();
    EXPECT_FLOAT_EQ(professions.fishingProfLevel, 100.0f);
    AnimationsManager::instance->ResetObjectsPool();
    // A 9 would win a point below the maximum, so an unchanged level here is due to the limit and
    // not to the draw.
    game.SeedNextDraw(1, 9, 9);
    professions.CheckForFishingSkillPoint();
    EXPECT_FLOAT_EQ(professions.fishingProfLevel, 100.0f);
    for (const auto& entry : AnimationsManager::instance->borderUIAlertGO) {
        EXPECT_FALSE(entry->ActiveSelf()) << "no point, no alert at the maximum";
    }
}

TEST(FishingCatch, TheKeyAndTheLeftTriggerCastOnlyWhereTheButtonShowsAndNotDuringACast) {
    enum class Press { Key, LeftTrigger };
    for (const Press press : {Press::Key, Press::LeftTrigger}) {
        SCOPED_TRACE(press == Press::Key ? "key" : "left trigger");
        FishingTestGame game;
        InputSystem& input = game.h->Runtime().System<InputSystem>();
        input.ConnectGamepad(0);
        // One complete press and release by either device. The trigger is held for a frame and
        // released for a frame, so the next call counts as a new press.
        auto pressOnce = [&] {
            if (press == Press::Key) return game.h->PressKey(FishingMinigame::kFishingKey);
            input.InjectGamepadButton(0, GamepadButton::LeftTrigger, true);
            game.h->StepFrames(1);
            input.InjectGamepadButton(0, GamepadButton::LeftTrigger, false);
            game.h->StepFrames(1);
        };
        FarmToolsManager::instance->selectedTool = kFishingPole;
        game.Put(game.Bag(0), kBait, 5);
        PlayerMovement& player = *PlayerMovement::instance;

        pressOnce();
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kBait), 5) << "away from the water";
        // Shows the button without moving the player to the water, which isolates the rule that
        // the press needs a visible button.
        player.EnableFishingButton();
        game.h->Step(0.5f);
        pressOnce();
        EXPECT_TRUE(player.isFishing);
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kBait), 4);
        // The first cast is still running, so this press must not spend a second bait: the count
        // stays at 4.
        pressOnce();
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kBait), 4) << "a press during the cast";
    }
}

TEST(FishingCatch, TheLootPanelIsPlayedWithTheDpadAndTheSouthButton) {
    FishingTestGame game;
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    // Holds the button for one frame and releases it for one, so that each call is a separate
    // press.
    auto press = [&](GamepadButton button) {
        input.InjectGamepadButton(1, button, true);
        game.h->StepFrames(1);
        input.InjectGamepadButton(1, button, false);
        game.h->StepFrames(1);
    };
    game.SeedNextDraw(1, 10, 10);
    game.Fishing().CreateRandomLoot();
    // Gives the panel time to grow before navigation begins.
    game.h->Step(0.6f);
    press(GamepadButton::DpadDown);  // the first step comes to the take button
    EXPECT_EQ(game.h->Runtime().System<UISystem>().CurrentSelected(),
              &game.Fishing().lootButton->sceneObject());
    press(GamepadButton::South);
    // The catch in the bag shows that the south button pressed the selected take button, with no
    // pointer involved.
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCatchA), 1);
    game.h->Step(0.5f);
    EXPECT_FALSE(game.LootPanelOpen());
}
