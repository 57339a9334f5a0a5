// A player's session at the crafting table: walk up to it, open it from the button its bubble
// offers, pick a recipe, make it, find the item in the bag and the point on the professions
// page, and find both again after a restart.

#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "tests/game/crafting/CraftingTestGame.h"

using namespace engine;
using namespace game;
using game::test::CraftingTestGame;

namespace {

constexpr int kWoodenSword = 100;  // 3 wood and 1 planks
constexpr int kWood = 6001;
constexpr int kPlanks = 8000;

}  // namespace

TEST(CraftingPlay, APlayerMakesASwordAtTheTableAndEarnsACraftingPoint) {
    MemoryStore store;
    float level = 0.0f;
    {
        CraftingTestGame game(&store);
        CraftingTestGame::Put(CraftingTestGame::Bag(0), kWood, 15);
        CraftingTestGame::Put(CraftingTestGame::Bag(1), kPlanks, 5);
        SceneObject* table = game.h->Find("CraftingTable");
        ASSERT_NE(table, nullptr) << "the table stands on the home island";
        SceneObject* bubble = table->FindChild("CraftingBubble");
        EXPECT_FALSE(bubble->ActiveSelf());
        EXPECT_FALSE(game.h->Click("CraftingOpenButton")) << "no button away from a station";

        // From the street a few steps north of the table, the character walks down to it.
        Rigidbody2D& body = *PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>();
        const Vec3 at = table->transform().Position();
        body.SetPosition({at.x, at.y + 3.5f});
        game.h->Step(0.2f);
        game.h->HoldKey(Key::S, true);
        for (int i = 0; i < 30 && !bubble->ActiveSelf(); ++i) game.h->Step(0.1f);
        game.h->HoldKey(Key::S, false);
        ASSERT_TRUE(bubble->ActiveSelf()) << "the bubble pops up by the table";
        game.h->Step(0.5f);
        ASSERT_TRUE(game.h->Click("CraftingOpenButton"));
        game.h->Step(0.5f);
        ASSERT_TRUE(CraftingTestGame::Crafting().craftingTabGO->ActiveInHierarchy());
        EXPECT_EQ(CraftingTestGame::Crafting().craftingTitleUI->text, Localize("Crafting.CraftingTable"));

        // Swords until the first crafting point (5 in 9 a sword).
        int swords = 0;
        while (swords < 5 && CraftingTestGame::Professions().craftingProfLevel < 1.0f) {
            ASSERT_TRUE(game.h->Click("Recipe_WoodenSword")) << "sword " << swords;
            EXPECT_EQ(CraftingTestGame::Crafting().craftedItemNameText->text,
                      Localize("Items.WoodenSword.Name"));
            EXPECT_EQ(CraftingTestGame::Crafting().materialUIArr[0].materialQuantityText->text,
                      std::to_string(15 - 3 * swords) + " / 3");
            ASSERT_TRUE(game.h->Click("CraftButton"));
            game.PlayMaking();
            ++swords;
            EXPECT_EQ(CraftingTestGame::Count(kWoodenSword), swords) << "the sword is in the bag";
        }
        EXPECT_EQ(CraftingTestGame::Count(kWood), 15 - 3 * swords);
        EXPECT_FLOAT_EQ(CraftingTestGame::Professions().craftingProfLevel, 1.0f);
        level = CraftingTestGame::Professions().craftingProfLevel;

        ASSERT_TRUE(game.h->Click("CraftingTabClose"));
        game.h->Step(0.5f);
        ASSERT_TRUE(game.h->Click("CharacterButton"));
        game.h->Step(0.5f);
        ASSERT_TRUE(game.h->Click("ProfessionsButton"));
        EXPECT_EQ(CraftingTestGame::Professions().craftingAmountText->text, "1 / 100");
    }
    CraftingTestGame game(&store);
    EXPECT_GE(CraftingTestGame::Count(kWoodenSword), 1);
    EXPECT_FLOAT_EQ(CraftingTestGame::Professions().craftingProfLevel, level);
}

// The same with the keys alone (the d-pad walks the same way): the first step lands on the
// first recipe, Return picks it, steps down and across reach the make button.
TEST(CraftingPlay, TheKeysPickARecipeAndMakeIt) {
    CraftingTestGame game;
    CraftingTestGame::Put(CraftingTestGame::Bag(0), kWood, 3);
    CraftingTestGame::Put(CraftingTestGame::Bag(1), kPlanks, 1);
    CraftingTestGame::Crafting().inRangeOfCraftingTable = true;
    CraftingTestGame::Crafting().OpenTab(0);
    game.h->Step(0.5f);
    const EventSystem& events = game.h->Runtime().System<UISystem>().Events();

    game.h->PressKey(Key::DownArrow);
    ASSERT_NE(events.CurrentSelected(), nullptr);
    EXPECT_EQ(events.CurrentSelected()->Name(), "Recipe_WoodenSword");
    game.h->PressKey(Key::Return);
    ASSERT_NE(CraftingTestGame::Crafting().selectedCraftingRecipe, nullptr);
    EXPECT_EQ(CraftingTestGame::Crafting().selectedCraftingRecipe->recipeItemCode, kWoodenSword);

    for (int i = 0; i < 4 && events.CurrentSelected()->Name() != "RecipesPreviousPage"; ++i)
        game.h->PressKey(Key::DownArrow);
    game.h->PressKey(Key::RightArrow);
    ASSERT_EQ(events.CurrentSelected()->Name(), "CraftButton");
    game.h->PressKey(Key::Return);
    EXPECT_TRUE(CraftingTestGame::Crafting().isCraftingItem);
    game.PlayMaking();
    EXPECT_EQ(CraftingTestGame::Count(kWoodenSword), 1);
    game.h->PressKey(Key::Escape);
    game.h->Step(0.5f);
    EXPECT_FALSE(CraftingTestGame::Crafting().craftingTabGO->ActiveSelf()) << "Escape closes the panel";
}
