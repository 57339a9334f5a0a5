// The residents drawn by the real renderer: the smith's bubble, her dialogue, her shop beside
// the bag with a good inspected, and the gifts panel, in English and in Thai.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "game/player/PlayerMovement.h"
#include "game/residents/CloseAllVendorsTabs.h"
#include "game/residents/NpcDialogue.h"
#include "game/residents/ReputationManager.h"
#include "game/residents/VendorItemSlot.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class ResidentsScreenshot : public game::test::GameScreenshot {
protected:
    // Takes one picture and reports whether its file exists. The target is then cleared because
    // ShootTheSmith runs more frames between shots, and these would otherwise be drawn over the
    // finished picture.
    bool ShootOnce(const std::string& name, int frames) {
        const bool written = std::filesystem::exists(Shoot(name, frames));
        app->SetScreenshot("", {});
        return written;
    }

    // Walks through the smith's panels in one game, each step starting from the state the last one
    // left. The suffix keeps the languages' files apart: "_thai" gives resident_shop_thai.png
    // beside resident_shop.png.
    void ShootTheSmith(const std::string& suffix) {
        SceneObject* smithObject = runtime->Scenes().Find("Resident_ArmourySmith");
        ASSERT_NE(smithObject, nullptr);
        auto& smith = *smithObject->GetComponent<game::NpcDialogue>();
        const Vec3 at = smithObject->transform().Position();
        game::PlayerMovement::instance->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 0.9f});
        Frames(20);
        EXPECT_TRUE(ShootOnce("resident_bubble" + suffix + ".png", 30));
        smith.EnableDialogueTab();
        EXPECT_TRUE(ShootOnce("resident_dialogue" + suffix + ".png", 40));
        smith.OpenVendorTab();
        // The shop gets half a second to open before its first good is selected for inspection.
        Frames(30);
        smith.vendorSlots[0]->SelectSlot();
        EXPECT_TRUE(ShootOnce("resident_shop" + suffix + ".png", 30));
        // Only the shop closes here; the dialogue stays open beneath the gifts panel until that
        // has been shot.
        game::CloseAllVendorsTabs::instance->CloseVendorTab();
        Frames(30);
        game::ReputationManager::instance->UpdateHandInRepTab(smith, true);
        EXPECT_TRUE(ShootOnce("resident_gifts" + suffix + ".png", 40));
        // Gifts first, then the dialogue, so that the reputation tab is pictured without them.
        game::ReputationManager::instance->CloseRepVendorTab();
        smith.CloseDialogueTab();
        game::ReputationManager::instance->OpenReputationTab();
        EXPECT_TRUE(ShootOnce("reputation_tab" + suffix + ".png", 40));
    }
};

class ThaiResidentsScreenshot : public ResidentsScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    // Replaces the base version without calling it; nothing is lost, since that one is empty.
    void PrepareSave(MemoryStore& save) override {
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

}  // namespace

TEST_F(ResidentsScreenshot, TheSmithHerShopAndHerGifts) {
    ShootTheSmith("");
}

TEST_F(ThaiResidentsScreenshot, TheSmithHerShopAndHerGiftsInThai) {
    ShootTheSmith("_thai");
}
