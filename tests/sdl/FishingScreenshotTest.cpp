// Fishing drawn by the real renderer: the character on the dock's fishing spot with its ripple,
// then cast and in the fishing pose beside the minigame's bar with the fish, the hook zone and
// the filling progress, then the loot panel with the catch.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/fishing/FishingManager.h"
#include "game/fishing/FishingMinigame.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerMovement.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class FishingScreenshot : public game::test::GameScreenshot {
protected:
    void StandOnTheDock() {
        SceneObject* spot = runtime->Scenes().Find("FishingSpotDock");
        ASSERT_NE(spot, nullptr);
        const Vec3 at = spot->transform().Position();
        game::PlayerMovement::instance->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y});
    }
    /// Shoots, then stops shooting, so that later frames do not overwrite the picture.
    bool ShootOnce(const std::string& name, int frames) {
        const bool written = std::filesystem::exists(Shoot(name, frames));
        app->SetScreenshot("", nullptr);
        return written;
    }
};

class TouchFishingScreenshot : public FishingScreenshot {
protected:
    const char* PlatformName() const override { return "Android"; }
};

}  // namespace

TEST_F(TouchFishingScreenshot, TheMinigameBesideTheTouchControls) {
    StandOnTheDock();
    Frames(30);
    game::FishingManager::instance->StartFishingMiniGame();
    EXPECT_TRUE(ShootOnce("fishing_minigame_touch.png", 60));
}

TEST_F(FishingScreenshot, TheMinigameOnTheDockAndTheCatch) {
    StandOnTheDock();
    Frames(30);
    EXPECT_TRUE(game::PlayerMovement::instance->fishingButtonGO->ActiveInHierarchy());
    EXPECT_TRUE(ShootOnce("fishing_spot.png", 20));

    game::FishingManager& fishing = *game::FishingManager::instance;
    fishing.randomLootObjectsArr = {8005, 8004};
    fishing.chancesToNoLoot = 1;
    game::FarmToolsManager::instance->selectedTool = 352;
    game::InventoryManager& inventory = *game::InventoryManager::instance;
    inventory.SwapItem(8027, 5, inventory.bagSlots.front()->slotNumber);
    game::PlayerMovement::instance->FishingButton();
    game::FishingMinigame& minigame = *game::FishingMinigame::instance;
    Frames(60 * 4);
    EXPECT_TRUE(minigame.isGameStarted);
    minigame.progressCounter = 180.0f;
    EXPECT_TRUE(ShootOnce("fishing_minigame.png", 2));

    fishing.EndFishingMiniGame();
    EXPECT_TRUE(ShootOnce("fishing_catch.png", 40));
}
