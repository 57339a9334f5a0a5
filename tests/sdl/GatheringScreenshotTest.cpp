// The food producers along the garden fence drawn by the real renderer: the character beside
// the butter churn, the churn at work after its button, then its butter on the grass, its badge
// dimmed and the countdown under it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/farming/ResourceObject.h"
#include "game/farming/Timer.h"
#include "game/player/PlayerMovement.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class GatheringScreenshot : public game::test::GameScreenshot {};

}  // namespace

TEST_F(GatheringScreenshot, TheButterChurnWorksAndDropsItsButter) {
    game::ResourceObject* churn = nullptr;
    for (game::ResourceObject* point : runtime->Scenes().FindObjectsOfType<game::ResourceObject>()) {
        if (point->resourceType == game::ResourceType::Butter) churn = point;
    }
    ASSERT_NE(churn, nullptr);
    const Vec3 at = churn->transform().Position();
    game::PlayerMovement::instance->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 0.7f});
    Frames(10);
    ASSERT_TRUE(churn->isInRangeOfTree);
    game::Timer& timer = *churn->GetComponent<game::Timer>();
    EXPECT_EQ(timer.Time->text, Localize("Farming.TimerReady"));
    EXPECT_TRUE(std::filesystem::exists(Shoot("gathering_churn_ready.png", 2)));

    timer.ClickButton->Press();
    EXPECT_TRUE(std::filesystem::exists(Shoot("gathering_churn_working.png", 30)));
    EXPECT_TRUE(std::filesystem::exists(Shoot("gathering_churn_waiting.png", 60)));
    EXPECT_FALSE(timer.ClickButton->interactable);
    EXPECT_EQ(timer.Time->text.substr(0, 7), "0h 14m ");
}
