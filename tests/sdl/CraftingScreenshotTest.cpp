// The crafting stations and panels drawn by the real renderer: the stations beside the lane with
// the table's bubble, the panel making an item, the cauldron's page, and the professions page,
// in English and in Thai.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Rigidbody2D.h"
#include "game/crafting/CraftingManager.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

// Pictures the crafting stations, the crafting panel and the professions page, with profession
// progress seeded in the save. ShootMaking carries the shared path: it adds materials, opens the
// table's tab, picks a recipe, starts making, takes the picture and then lets the making finish.
// The panel is still open when it returns, so the tests close it and wait before opening anything
// else. The English test first walks through the physics to the table, while the Thai one relies
// on the range flag that ShootMaking sets.
class CraftingScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        // The four values differ, so a row that shows another profession's progress stands out in
        // the picture.
        save.SetFloat(game::SaveKeys::kProfessionCrafting, 23.0f);
        save.SetFloat(game::SaveKeys::kProfessionBrewing, 100.0f);
        save.SetFloat(game::SaveKeys::kProfessionCooking, 7.0f);
        save.SetFloat(game::SaveKeys::kProfessionFishing, 41.0f);
    }

    // The reference points into the manager's own list, so it is good for as long as that list
    // stays unchanged.
    static const game::CraftingRecipeSO& Recipe(int itemCode) {
        for (const auto& recipe : game::CraftingManager::instance->recipes) {
            if (recipe.recipeItemCode == itemCode) return recipe;
        }
        // A code that matches no recipe yields the first one, so the list must not be empty, and a
        // mistyped code shows up as a different recipe in the picture.
        return game::CraftingManager::instance->recipes.front();
    }

    /// Shoot, and no more pictures from the frames that follow.
    std::filesystem::path ShootOnce(const std::string& name, int frames = 40) {
        std::filesystem::path path = Shoot(name, frames);
        app->SetScreenshot("", nullptr);
        return path;
    }

    /// The table's panel a few seconds into making a wooden sword.
    void ShootMaking(const std::string& name) {
        game::CraftingManager& crafting = *game::CraftingManager::instance;
        // The materials must be in the bag before Craft is called below.
        game::InventoryManager::instance->AddItemByCode(6001, 12);
        game::InventoryManager::instance->AddItemByCode(8000, 2);
        // Set by hand, so that the panel can be opened wherever the character stands; the Thai
        // test never goes to the table.
        crafting.inRangeOfCraftingTable = true;
        crafting.OpenTab(0);
        crafting.RecipeClicked(Recipe(100));
        crafting.Craft();
        // Just 20 frames instead of the usual 40, to catch the item while it is still being made.
        EXPECT_TRUE(std::filesystem::exists(ShootOnce(name, 20)));
        Frames(900);  // the making ends
    }
};

class ThaiCraftingScreenshot : public CraftingScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        CraftingScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

}  // namespace

TEST_F(CraftingScreenshot, TheStationsThePanelAndTheProfessionsPage) {
    SceneObject* table = runtime->Scenes().Find("CraftingTable");
    ASSERT_NE(table, nullptr);
    const Vec3 at = table->transform().Position();
    // Moves the physics body beside and below the table: a table at (4, 2) puts the character at
    // (5, 1.1).
    game::PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>()->SetPosition(
        {at.x + 1.0f, at.y - 0.9f});
    Frames(60);
    // Here the flag has to come from the game noticing the character, so this must be checked
    // before ShootMaking sets it by hand.
    ASSERT_TRUE(game::CraftingManager::instance->inRangeOfCraftingTable);
    EXPECT_TRUE(std::filesystem::exists(ShootOnce("crafting_stations_world.png")));

    ShootMaking("crafting_panel_making.png");

    game::CraftingManager& crafting = *game::CraftingManager::instance;
    crafting.CloseTab();
    Frames(120);  // the close animation ends
    // Tab 1 is the cauldron's page; ShootMaking used tab 0, the table's.
    crafting.OpenTab(1);
    crafting.RecipeClicked(Recipe(12));
    EXPECT_TRUE(std::filesystem::exists(ShootOnce("crafting_panel_cauldron.png")));
    crafting.CloseTab();
    Frames(120);

    // The professions page is opened from within the stats tab, so that tab is opened first.
    game::PlayerStatsManager::instance->OpenTab();
    game::ProfessionsManager::instance->OpenProfessionsTab();
    // Plain Shoot is enough for the last picture, since the test runs no frames after it.
    EXPECT_TRUE(std::filesystem::exists(Shoot("professions_page.png")));
}

TEST_F(ThaiCraftingScreenshot, ThePanelAndTheProfessionsPageInThai) {
    ShootMaking("crafting_panel_making_thai.png");
    game::CraftingManager::instance->CloseTab();
    Frames(120);
    game::PlayerStatsManager::instance->OpenTab();
    game::ProfessionsManager::instance->OpenProfessionsTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("professions_page_thai.png")));
}
