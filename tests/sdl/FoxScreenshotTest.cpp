// The fox companion drawn by the real renderer: the locked fox at its home point telling that it
// waits, then the unlocked fox's question and its skills panel, in English and in Thai.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Rigidbody2D.h"
#include "game/companion/FoxAbilities.h"
#include "game/companion/FoxMovement.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

// Each test gets a fresh game from the base SetUp, which calls PrepareSave before it loads the
// scene; the fox's state is therefore chosen through the save and not by changing the running
// game.
class FoxScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        save.SetInt("IsPetSkillsUnlocked", unlocked ? 1 : 0);
        save.SetInt("PetEnergyAmount", 65);
    }
    /// Walks the player up to the fox.
    void StandByTheFox() {
        // The body is put one unit left of the fox and 0.3 below it, then 60 frames (one second at
        // the fixed 1/60 step) let the game notice, which the inRange check confirms.
        const Vec3 at = game::FoxMovement::instance->transform().Position();
        game::PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>()->SetPosition(
            {at.x - 1.0f, at.y - 0.3f});
        Frames(60);
        ASSERT_TRUE(game::FoxMovement::instance->inRange);
    }
    bool unlocked = true;
};

class LockedFoxScreenshot : public FoxScreenshot {
protected:
    void SetUp() override {
        // Must come before the base SetUp: that call runs PrepareSave, which reads the flag to
        // write 0 or 1.
        unlocked = false;
        FoxScreenshot::SetUp();
    }
};

class ThaiFoxScreenshot : public FoxScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        // The base call keeps the fox's own keys; the saved language then matches what Language()
        // gives to Localization during set-up.
        FoxScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

// Expects the player to stand by the fox already. The snack item is added before the panel opens,
// and the snack and ability are picked once it is open.
void OpenThePanelWithASnackAndAnAbility() {
    game::Item::AddNewOrExistingItem(*game::InventoryManager::instance->ReturnItemScriptByItemCode(9501),
                                     false, true, false);
    game::FoxMovement::instance->ChooseFollow();
    game::FoxAbilities& fox = *game::FoxAbilities::instance;
    fox.OpenPetSkillsTab();
    fox.SelectSnack(2);
    fox.SelectSkill(game::FoxSkill::MeleeAP);
}

}  // namespace

TEST_F(LockedFoxScreenshot, TheLockedFoxWaitsAtHome) {
    StandByTheFox();
    EXPECT_TRUE(std::filesystem::exists(Shoot("fox_locked_waiting.png")));
}

TEST_F(FoxScreenshot, TheQuestionAndTheSkillsPanel) {
    StandByTheFox();
    game::FoxMovement::instance->OpenFollowQuestionTab();
    // Shoot deletes any earlier file of that name first, so finding one proves that this run wrote
    // it.
    EXPECT_TRUE(std::filesystem::exists(Shoot("fox_question.png")));
    OpenThePanelWithASnackAndAnAbility();
    EXPECT_TRUE(std::filesystem::exists(Shoot("fox_panel.png")));
}

TEST_F(ThaiFoxScreenshot, TheSkillsPanelInThai) {
    StandByTheFox();
    OpenThePanelWithASnackAndAnAbility();
    EXPECT_TRUE(std::filesystem::exists(Shoot("fox_panel_thai.png")));
}
