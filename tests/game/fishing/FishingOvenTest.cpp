// The fish oven in the running game: what the cook button refuses and why, the locks while a
// dish cooks, and what is added and taken when it is done.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/fishing/FishItemOvenUI.h"
#include "game/fishing/FishOvenObject.h"
#include "game/fishing/FishingOven.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

constexpr int kCarp = 7100;
constexpr int kSalmon = 7103;
constexpr int kPufferfish = 7104;  // not for eating
constexpr int kWood = 6001;
// Filler for the slots a test wants occupied; neither fish, fuel nor dish.
constexpr int kPlanks = 8000;
constexpr int kGrilledFish = 70;  // a dish of the carp
constexpr int kSalmonSteak = 78;  // a dish of the salmon, not of the carp
/// Cooking is 150 steps of 0.1 s, then the panel is rebuilt 0.8 s later.
constexpr float kCookSeconds = 15.0f;
// Tests step past this as well before they look at the wood and the locks.
constexpr float kRebuildSeconds = 0.8f;

FishingOven& Oven() {
    return *FishingOven::instance;
}

/// A continuing game with the character standing at the oven, fish and wood in the bag.
struct OvenGame : InventoryTestGame {
    // The tests reach the items through these slots, and their counts start from here: 2 carp in
    // slot 0, 3 wood in slot 1 and 1 salmon in slot 2.
    OvenGame() {
        Put(Bag(0), kCarp, 2);
        Put(Bag(1), kWood, 3);
        Put(Bag(2), kSalmon, 1);
        StandAtOven();
    }
    void StandAtOven() {
        SceneObject& oven = Oven().fishOvenObject->sceneObject();
        // The character is moved there and the game stepped, so inRange is set by the game's own
        // check and not by hand.
        PlayerMovement::instance->sceneObject().transform().SetPosition(oven.transform().Position());
        h->Step(0.2f);
    }
    // Counts over the whole inventory, because a finished dish may land in any slot.
    int Count(int code) { return Inv().ReturnItemQuantityByItemCodeInAllInventory(code); }
    /// Opens the panel and picks the carp and its grilled dish.
    void PickCarpDish() {
        // The order is required: a dish can be picked only once a fish is, and only from that
        // fish's dishes. The fish is named by its slot number, not by its item code.
        Oven().OpenOvenTab();
        Oven().PickFishUISlot(Bag(0).slotNumber);
        Oven().PickRecipe(kGrilledFish);
    }
};

}  // namespace

TEST(FishingOven, StandingAtTheOvenShowsItsEmoteWhoseButtonOpensTheCookableFish) {
    OvenGame game;
    ASSERT_TRUE(Oven().fishOvenObject->inRange);
    // Gives the emote time to come up before it is clicked.
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("FishOvenEmote"));
    game.h->Step(0.5f);
    EXPECT_TRUE(Oven().fishOvenTab->ActiveInHierarchy());
    // The carp and the salmon, in bag order; wood is not a fish.
    const std::vector<int> expected = {game.Bag(0).slotNumber, game.Bag(2).slotNumber};
    EXPECT_EQ(Oven().inventorySlotsList, expected);
    ASSERT_EQ(Oven().fishEntriesArr.size(), 2u);
    EXPECT_EQ(Oven().fishEntriesArr[0]->fishQty->text, "2");
    // Opening picks nothing by itself, so both names still show their prompts.
    EXPECT_EQ(Oven().cookedFishNametText->text, Localize("FishOven.PickAFish"));
    EXPECT_EQ(Oven().recipeNametText->text, Localize("FishOven.PickARecipe"));
}

// Checks the cooking at three moments: at 14.5 s nothing has changed, at 15.1 s the dish is in and
// one carp gone, and at 15.9 s the wood is down from 3 to 2 and the locks are off.
TEST(FishingOven, ADishCooksInFifteenSecondsAndTakesOneFishAndOneWood) {
    OvenGame game;
    game.PickCarpDish();
    // Picking may leave an alert behind; clearing it makes sure the one checked below comes from
    // the refused closing.
    game.ClearAlert();
    Oven().CookFish();
    ASSERT_TRUE(Oven().IsCooking());
    EXPECT_TRUE(PlayerMovement::instance->isCrafting);
    game.h->Step(kCookSeconds - 0.5f);
    EXPECT_EQ(game.Count(kGrilledFish), 0);
    EXPECT_EQ(game.Count(kCarp), 2);
    // Locked while it cooks: no closing, no picking.
    Oven().CloseOvenTab();
    EXPECT_TRUE(game.Alerted("Alerts.CantCloseWindow"));
    EXPECT_TRUE(Oven().fishOvenTab->ActiveInHierarchy());
    // The salmon and its steak would be a valid choice at any other time, so only the cooking lock
    // can be what turns them away.
    Oven().PickFishUISlot(game.Bag(2).slotNumber);
    Oven().PickRecipe(kSalmonSteak);
    EXPECT_EQ(Oven().curClickedbackpackSlot, game.Bag(0).slotNumber);
    EXPECT_EQ(Oven().curPickedRecipe, kGrilledFish);

    game.h->Step(0.6f);
    EXPECT_EQ(game.Count(kGrilledFish), 1);
    EXPECT_EQ(game.Count(kCarp), 1);
    // The wood and the end of the locks are looked at only after the rebuild; the test does not
    // fix the moment within it at which they change.
    game.h->Step(kRebuildSeconds);
    EXPECT_EQ(game.Count(kWood), 2);
    EXPECT_FALSE(Oven().IsCooking());
    EXPECT_FALSE(PlayerMovement::instance->isCrafting);
    // Rebuilt: nothing picked, the carp's entry shows one left.
    EXPECT_EQ(Oven().curClickedbackpackSlot, -1);
    EXPECT_EQ(Oven().curPickedRecipe, -1);
    ASSERT_EQ(Oven().fishEntriesArr.size(), 2u);
    EXPECT_EQ(Oven().fishEntriesArr[0]->fishQty->text, "1");
    Oven().CloseOvenTab();
    EXPECT_FALSE(Oven().fishOvenTab->ActiveInHierarchy());
}

// Each row starts from a panel that is ready to cook and spoils one thing, so the alert can only
// come from that. A fish slot that has run empty is answered with the recipe alert, not with one
// of its own.
TEST(FishingOven, TheCookButtonRefusesWithoutWoodFarAwayOrWithoutARecipe) {
    struct Case {
        const char* what;
        std::function<void(OvenGame&)> setUp;
        const char* alert;
    };
    const Case cases[] = {
        {"no wood", [](OvenGame& g) { g.Inv().ReduceItemQuantityInInventoryBag(kWood, 3); }, "Alerts.NoWood"},
        {"too far", [](OvenGame& g) { Oven().fishOvenObject->inRange = false; }, "Alerts.YouAreTooFarAway"},
        {"no recipe", [](OvenGame& g) { Oven().ResetPickedRecipe(); }, "Alerts.PickARecipe"},
        {"the fish's slot ran empty", [](OvenGame& g) { g.Inv().ReduceItemAmount(g.Bag(0), 2, true); },
         "Alerts.PickARecipe"},
    };
    for (const Case& c : cases) {
        OvenGame game;
        game.PickCarpDish();
        c.setUp(game);
        game.ClearAlert();
        // The test steps no frame between the set-up and this call, so an inRange cleared by hand
        // is still false when the button checks it.
        Oven().CookFish();
        EXPECT_TRUE(game.Alerted(c.alert)) << c.what << ": " << game.Alert();
        EXPECT_FALSE(Oven().IsCooking()) << c.what;
    }
}

// Two slots of 20 dishes have no room for another, while a third slot holding 1 can still take it,
// even though no slot is free. The check is made when the button is pressed, before any cooking.
TEST(FishingOven, FortyOfTheDishWithNoFreeSlotIsAFullBagButFortyOneHasRoom) {
    for (int dishes : {40, 41}) {
        OvenGame game;
        game.Put(game.Bag(3), kGrilledFish, 20);
        game.Put(game.Bag(4), kGrilledFish, 20);
        if (dishes == 41) game.Put(game.Bag(5), kGrilledFish, 1);
        // Fills what is left after the dishes are placed. Done earlier, it would take the slots
        // they need.
        game.FillBag(kPlanks);
        game.PickCarpDish();
        game.ClearAlert();
        Oven().CookFish();
        // Each line covers both rounds: cooking starts only with 41, and the alert shows only with
        // 40.
        EXPECT_EQ(Oven().IsCooking(), dishes == 41) << dishes;
        EXPECT_EQ(game.Alerted("Alerts.InventoryIsFull"), dishes == 40) << dishes << ": " << game.Alert();
    }
}

TEST(FishingOven, PickingTheSameFishAgainKeepsTheDishAndAnotherFishClearsIt) {
    OvenGame game;
    game.PickCarpDish();
    ASSERT_EQ(Oven().curPickedRecipe, kGrilledFish);
    // The border is the visible side of the pick, so it is checked along with the stored code.
    EXPECT_TRUE(Oven().availableRecipesArr.front()->pickedBorder->Enabled());
    Oven().PickFishUISlot(game.Bag(0).slotNumber);
    EXPECT_EQ(Oven().curPickedRecipe, kGrilledFish);
    // A dish belongs to the fish it was picked for, so changing the fish has to drop it.
    Oven().PickFishUISlot(game.Bag(2).slotNumber);
    EXPECT_EQ(Oven().curPickedRecipe, -1);
    EXPECT_EQ(Oven().recipeNametText->text, Localize("FishOven.PickARecipe"));
    // The salmon's dishes, not the carp's, are the valid ones now.
    game.ClearAlert();
    Oven().PickRecipe(kGrilledFish + 1);  // the skewer: a dish of neither
    EXPECT_TRUE(game.Alerted("Alerts.PickAValidRecipe")) << game.Alert();
    Oven().PickRecipe(kSalmonSteak);
    EXPECT_EQ(Oven().curPickedRecipe, kSalmonSteak);
    game.ClearAlert();
    // Picking the dish that is already picked is answered with an alert.
    Oven().PickRecipe(kSalmonSteak);
    EXPECT_TRUE(game.Alerted("Alerts.ThisRecipeIsAlreadyPicked")) << game.Alert();
}

TEST(FishingOven, ARecipeBeforeAFishAsksForTheFishAndAFishNotForEatingIsNotListed) {
    OvenGame game;
    game.Put(game.Bag(3), kPufferfish, 1);
    Oven().OpenOvenTab();
    // Still only the carp and the salmon, although the pufferfish lies in the bag as well.
    EXPECT_EQ(Oven().fishEntriesArr.size(), 2u);
    game.ClearAlert();
    Oven().PickRecipe(kGrilledFish);
    EXPECT_TRUE(game.Alerted("Alerts.PickAFishToCookFirst")) << game.Alert();
}

// The ingredients are not set aside when cooking starts. The fish is looked for again at the end,
// and without it neither the dish is made nor the wood taken.
TEST(FishingOven, AFishSoldWhileItCooksMakesNoDishAndKeepsTheWood) {
    OvenGame game;
    game.PickCarpDish();
    Oven().CookFish();
    ASSERT_TRUE(Oven().IsCooking());
    // Takes both carp, since with one left the dish could still be made.
    game.Inv().ReduceItemAmount(game.Bag(0), 2, true);
    game.h->Step(kCookSeconds + kRebuildSeconds + 0.3f);
    EXPECT_EQ(game.Count(kGrilledFish), 0);
    EXPECT_EQ(game.Count(kWood), 3);
    EXPECT_FALSE(Oven().IsCooking());
}

// Walking away hides the panel even during cooking, when CloseOvenTab refuses to. The cooking does
// not depend on the panel and ends with the usual exchange of one fish and one wood for a dish.
TEST(FishingOven, LeavingTheOvenHidesThePanelAndTheDishStillFinishes) {
    OvenGame game;
    game.PickCarpDish();
    Oven().CookFish();
    PlayerMovement::instance->sceneObject().transform().SetPosition(
        Oven().fishOvenObject->sceneObject().transform().Position() + Vec3{8.0f, 0.0f, 0.0f});
    game.h->Step(0.3f);
    EXPECT_FALSE(Oven().fishOvenObject->inRange);
    EXPECT_FALSE(Oven().fishOvenTab->ActiveInHierarchy());
    // Together with the 0.3 s above this is past the 15.8 s that cooking and rebuild take.
    game.h->Step(kCookSeconds + kRebuildSeconds);
    EXPECT_EQ(game.Count(kGrilledFish), 1);
    EXPECT_EQ(game.Count(kCarp), 1);
    EXPECT_EQ(game.Count(kWood), 2);
}

TEST(FishingOven, ThePanelIsPlayedWithTheDpadAndClosedWithTheEastButton) {
    OvenGame game;
    Oven().OpenOvenTab();
    game.h->Step(0.5f);
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    // Press and release each get a frame of their own, so that two calls in a row count as two
    // separate presses.
    auto press = [&](GamepadButton button) {
        input.InjectGamepadButton(1, button, true);
        game.h->StepFrames(1);
        input.InjectGamepadButton(1, button, false);
        game.h->StepFrames(1);
    };
    press(GamepadButton::DpadUp);
    SceneObject* selected = game.h->Runtime().System<UISystem>().CurrentSelected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Name(), "FishOvenCook");
    // This closes the panel because nothing is cooking; a dish in progress would lock it.
    press(GamepadButton::East);
    EXPECT_FALSE(Oven().fishOvenTab->ActiveInHierarchy());
}

TEST(FishingOven, AFishWithoutDishesOffersNoneRatherThanThoseOfTheFishBefore) {
    OvenGame game;
    // The salmon loses its dishes in this game's own item list, before the panel is opened and any
    // fish is picked.
    for (ItemDef& fish : game.Inv().itemsListSO.fishItemsList) {
        if (fish.itemCode == kSalmon) fish.possibleFoodItemCode.clear();
    }
    // The carp goes first so that its dishes are already listed; only then could they wrongly
    // remain when the salmon is picked.
    game.PickCarpDish();
    Oven().PickFishUISlot(game.Bag(2).slotNumber);
    EXPECT_TRUE(Oven().availableRecipesCodesForCurPickedFish.empty());
    for (const auto& recipe : Oven().availableRecipesArr) EXPECT_FALSE(recipe->pickedBorder->Enabled());
    game.ClearAlert();
    // A valid dish for the carp a moment ago, and so the one that would be accepted if the old
    // list had stayed.
    Oven().PickRecipe(kGrilledFish);
    EXPECT_TRUE(game.Alerted("Alerts.PickAValidRecipe")) << game.Alert();
    EXPECT_EQ(Oven().curPickedRecipe, -1);
}
