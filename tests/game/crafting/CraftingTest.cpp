// Making items at the crafting stations: the refusals that take nothing, the 15-second making
// that takes the materials once at its end, a full bag, and a player's session at the table.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "tests/game/crafting/CraftingTestGame.h"

using namespace engine;
using namespace game;
using game::test::CraftingTestGame;

namespace {

constexpr int kWoodenSword = 100;  // 3 wood, 1 planks; level 0
constexpr int kIronDagger = 103;   // 2 iron ingots, 1 leather; crafting level 15
constexpr int kSmallPotion = 10;   // brewed
constexpr int kWood = 6001;
constexpr int kIronIngot = 8017;

float BarWidth() {
    // The lookup goes through the live manager on each call, so the value belongs to whichever
    // game is currently built.
    return CraftingManager::instance->craftingAnimGO->rectTransform()->sizeDelta.x;
}

std::string Countdown() {
    // The text is returned as a copy, so a caller can keep what was shown after the label changes.
    return CraftingManager::instance->craftingTimerText->text;
}

}  // namespace

// Each case photographs the bag, asks for the item, and lets the time of a making pass before
// comparing, so a late taking would show as well as an immediate one.
TEST(Crafting, ARefusedRecipeTakesNothingAndSaysWhy) {
    struct Case {
        const char* what;
        int recipe;
        float craftingLevel;
        bool atStation;
        /// Puts the materials (or fewer) into the bag.
        void (*give)(const CraftingRecipeSO&);
        // Key of the alert the refusal must raise; checking it proves the refusal came for the
        // intended reason.
        const char* alert;
    };
    // Each case breaks one requirement and meets the others, for example level 14 with full
    // materials at a station, so only one alert can be the right one.
    const Case cases[] = {
        {"one slot must hold all of a material: 1 and 1 ingots do not make 2", kIronDagger, 15, true,
         [](const CraftingRecipeSO&) {
             CraftingTestGame::Put(CraftingTestGame::Bag(0), kIronIngot, 1);
             CraftingTestGame::Put(CraftingTestGame::Bag(1), kIronIngot, 1);
             // The leather is complete, which leaves the split ingots as the only shortage.
             CraftingTestGame::Put(CraftingTestGame::Bag(2), 8001, 1);
         },
         "Alerts.NotEnoughMaterialsToCraft"},
        {"level 14 is below the dagger's 15", kIronDagger, 14, true,
         [](const CraftingRecipeSO& r) { CraftingTestGame::GiveMaterials(r); },
         "Alerts.YouProfessionSkillNotHighEnough"},
        {"away from every station", kWoodenSword, 0, false,
         [](const CraftingRecipeSO& r) { CraftingTestGame::GiveMaterials(r); },
         "Alerts.YouNeedACraftingTable"},
    };
    for (const Case& c : cases) {
        // A new game for each case, so bag contents and levels do not carry over.
        CraftingTestGame game;
        const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(c.recipe);
        CraftingTestGame::Professions().craftingProfLevel = c.craftingLevel;
        c.give(recipe);
        CraftingTestGame::Pick(recipe);
        // Set last before Craft(), so the case's value holds whatever the helper calls above left
        // in the flag.
        CraftingTestGame::Crafting().inRangeOfCraftingTable = c.atStation;
        // A multiset, because equal slots must each count: the first case has two slots of one
        // ingot, which a plain set would merge. Which slot holds what is not compared.
        std::multiset<std::pair<int, int>> before;
        for (const auto& slot : CraftingTestGame::Inv().bagSlots)
            before.insert({slot->itemCode, slot->itemQuantity});

        CraftingTestGame::Crafting().Craft();
        EXPECT_TRUE(CraftingTestGame::Alerted(c.alert)) << c.what << ": " << CraftingTestGame::Alert();
        EXPECT_FALSE(CraftingTestGame::Crafting().isCraftingItem) << c.what;
        // Materials are taken at the end of a making, so the wait is needed even though none
        // should be running.
        game.PlayMaking();
        std::multiset<std::pair<int, int>> after;
        for (const auto& slot : CraftingTestGame::Inv().bagSlots)
            after.insert({slot->itemCode, slot->itemQuantity});
        EXPECT_EQ(after, before) << c.what << ": the bag is as it was";
        EXPECT_EQ(CraftingTestGame::Count(recipe.recipeItemCode), 0) << c.what;
    }
}

// Level 15 exactly must pass, where the refusal case above fails at 14; together they pin the
// comparison as inclusive.
TEST(Crafting, TheProfessionLevelGateOpensAtTheRecipesLevel) {
    CraftingTestGame game;
    const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(kIronDagger);
    // Guards the test's own numbers: if the recipe's requirement changed, 15 would no longer be
    // the edge.
    ASSERT_EQ(recipe.profLvlReq, 15);
    CraftingTestGame::Professions().craftingProfLevel = 15;
    CraftingTestGame::GiveMaterials(recipe);
    CraftingTestGame::Pick(recipe);
    CraftingTestGame::Crafting().Craft();
    EXPECT_TRUE(CraftingTestGame::Crafting().isCraftingItem);
    game.PlayMaking();
    EXPECT_EQ(CraftingTestGame::Count(kIronDagger), 1);
}

// The bar grows 3.65 a tick to 547.5 over 150 ticks while the countdown runs 15 to 0; the
// materials stay in the bag until the end and leave it exactly once.
TEST(Crafting, TheMakingTakesFifteenSecondsAndTheMaterialsOnceAtItsEnd) {
    CraftingTestGame game;
    const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(kWoodenSword);
    // That is 3 + 2 = 5 wood and 1 + 2 = 3 planks, so 2 of each must be left at the end.
    CraftingTestGame::GiveMaterials(recipe, 2);  // two more of each than one sword needs
    CraftingTestGame::Pick(recipe);
    CraftingTestGame::Crafting().Craft();
    ASSERT_TRUE(CraftingTestGame::Crafting().isCraftingItem);
    EXPECT_TRUE(PlayerMovement::instance->isCrafting) << "the character stands still";

    std::set<std::string> shown;
    float widest = 0.0f;
    // 894 frames, six short of fifteen seconds at 60 frames a second: 14.9 seconds, or 149 ticks
    // of a tenth. The last tick is left for the longer step below.
    for (int frame = 0; frame < 60 * 15 - 6; ++frame) {
        game.h->StepFrames(1);
        shown.insert(Countdown());
        // The bar is back at zero once the making ends, so its greatest width has to be gathered
        // while it runs.
        widest = std::max(widest, BarWidth());
        ASSERT_EQ(CraftingTestGame::Count(kWood), 5) << "nothing is taken before the end, frame " << frame;
        ASSERT_EQ(CraftingTestGame::Count(kWoodenSword), 0) << "frame " << frame;
    }
    // Has to come before the last step, while the making is still running, since that is what
    // keeps the panel open.
    CraftingTestGame::Crafting().CloseTab();
    EXPECT_TRUE(CraftingTestGame::Crafting().craftingTabGO->ActiveSelf()) << "the panel stays while making";
    game.h->Step(1.0f);
    // 149 * 3.65 = 543.85, one step short of the full 547.5.
    EXPECT_NEAR(widest, 149 * CraftingManager::kBarStep, 0.01f) << "149 ticks seen before the end";
    for (int s = 15; s >= 1; --s) EXPECT_TRUE(shown.count(std::to_string(s))) << s;

    EXPECT_EQ(CraftingTestGame::Count(kWoodenSword), 1);
    EXPECT_EQ(CraftingTestGame::Count(kWood), 2);
    EXPECT_EQ(CraftingTestGame::Count(8000), 2);
    EXPECT_FALSE(CraftingTestGame::Crafting().isCraftingItem);
    EXPECT_FALSE(PlayerMovement::instance->isCrafting);
    EXPECT_FLOAT_EQ(BarWidth(), 0.0f);
    EXPECT_EQ(CraftingTestGame::Crafting().selectedCraftingRecipe, nullptr);
    // A second stretch of time with nothing started shows that the finished making does not
    // repeat.
    game.PlayMaking();
    EXPECT_EQ(CraftingTestGame::Count(kWoodenSword), 1) << "one making, one sword";
    EXPECT_EQ(CraftingTestGame::Count(kWood), 2);
}

TEST(Crafting, AFullBagTakesTheResultOnlyWhereAMaterialFreesItsSlot) {
    // Each material alone in its slot: the last unit frees the slot the potion goes to.
    {
        CraftingTestGame game;
        const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(kSmallPotion);
        CraftingTestGame::Put(CraftingTestGame::Bag(0), 8025, 1);  // a bottle
        CraftingTestGame::Put(CraftingTestGame::Bag(1), 8007, 2);  // mint
        // The filler is a different item from the potion, so the brewed one finds no stack to join
        // in the bag.
        CraftingTestGame::FillBag(kWoodenSword);
        // The potion row is full too, so the potion has to go to the bag.
        for (int i = 0; CraftingTestGame::Inv().SlotAt(InventoryLayout::kFirstPotionSlot + i) &&
                        i < InventoryLayout::kPotionSlotCount;
             ++i)
            CraftingTestGame::Put(CraftingTestGame::Potion(i), 11, 20);
        CraftingTestGame::Pick(recipe);
        CraftingTestGame::Crafting().Craft();
        ASSERT_TRUE(CraftingTestGame::Crafting().isCraftingItem) << CraftingTestGame::Alert();
        game.PlayMaking();
        EXPECT_EQ(CraftingTestGame::Count(kSmallPotion), 1);
        EXPECT_EQ(CraftingTestGame::Count(8025), 0);
    }
    // No slot frees up: refused at once, nothing taken.
    {
        CraftingTestGame game;
        const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(kWoodenSword);
        // One spare of each gives 4 wood and 2 planks; a sword would leave 1 and 1, so both slots
        // stay occupied and no room appears.
        CraftingTestGame::GiveMaterials(recipe, 1);
        CraftingTestGame::FillBag(kIronDagger);
        CraftingTestGame::Pick(recipe);
        CraftingTestGame::Crafting().Craft();
        EXPECT_TRUE(CraftingTestGame::Alerted("Alerts.InventoryIsFull")) << CraftingTestGame::Alert();
        EXPECT_FALSE(CraftingTestGame::Crafting().isCraftingItem);
        EXPECT_EQ(CraftingTestGame::Count(kWood), 4);
    }
}

// The bag filling up during the making must not cost the materials for an item that cannot go in.
TEST(Crafting, ABagFilledDuringTheMakingKeepsTheMaterials) {
    // The bag has room when the making starts, so Craft() accepts it; the refusal can only come
    // from a second look at the end.
    CraftingTestGame game;
    const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(kWoodenSword);
    CraftingTestGame::GiveMaterials(recipe, 1);
    CraftingTestGame::Pick(recipe);
    CraftingTestGame::Crafting().Craft();
    ASSERT_TRUE(CraftingTestGame::Crafting().isCraftingItem);
    game.h->Step(5.0f);
    // Filled with daggers, not swords, so the count of swords below stays a true sign that none
    // was made.
    CraftingTestGame::FillBag(kIronDagger);
    // Cleared so that the alert checked below must have been raised after this point.
    CraftingTestGame::ClearAlert();
    game.PlayMaking();
    EXPECT_TRUE(CraftingTestGame::Alerted("Alerts.InventoryIsFull")) << CraftingTestGame::Alert();
    EXPECT_EQ(CraftingTestGame::Count(kWood), 4);
    EXPECT_EQ(CraftingTestGame::Count(8000), 2);
    EXPECT_EQ(CraftingTestGame::Count(kWoodenSword), 0);
    EXPECT_FALSE(CraftingTestGame::Crafting().isCraftingItem);
    EXPECT_FALSE(PlayerMovement::instance->isCrafting);
}

TEST(Crafting, ASecondCopyComesOnlyOnceTheStationsProfessionIsMastered) {
    struct Case {
        const char* what;
        float brewingLevel;
        int fewest, most;  // extra potions over kBrews brews
    };
    constexpr int kBrews = 27;
    // Over 27 brews, 5 in 9 gives 15 extras on average, and 8 to 22 allows 7 either way. The 0 to
    // 0 range demands that no brew at all gives a second potion.
    const Case cases[] = {{"not mastered", 50, 0, 0}, {"mastered: about 5 in 9", 100, 8, 22}};
    for (const Case& c : cases) {
        CraftingTestGame game;
        // Seeded again for each case, so both start from the same point of the random sequence and
        // the counts repeat from run to run.
        Random::Shared().Seed(7);
        CraftingTestGame::Professions().brewingProfLevel = c.brewingLevel;
        // The new level is saved before the unlocked buffs are loaded; keep this order, so the
        // load comes after the level is stored.
        CraftingTestGame::Professions().SaveProfessionsLevelAmount();
        PlayerStatsManager::instance->LoadPlayerUnlockedBuffsData();
        const CraftingRecipeSO& recipe = CraftingTestGame::Recipe(kSmallPotion);
        int extras = 0;
        for (int i = 0; i < kBrews; ++i) {
            CraftingTestGame::GiveMaterials(recipe);
            CraftingTestGame::Pick(recipe);
            CraftingTestGame::Crafting().Craft();
            game.PlayMaking();
            const int made = CraftingTestGame::Count(kSmallPotion);
            // Stops at a brew that made nothing, which would otherwise add -1 to the extras and
            // hide a real one.
            ASSERT_TRUE(made == 1 || made == 2) << c.what << ": " << made;
            extras += made - 1;
            // Takes this brew's potions out again, so the next count starts from zero and shows
            // one brew only.
            CraftingTestGame::Inv().ReduceItemQuantityInInventoryBag(kSmallPotion, made);
        }
        EXPECT_GE(extras, c.fewest) << c.what;
        EXPECT_LE(extras, c.most) << c.what;
    }
}
