// A new character's first crop, played through the game's own controls: the farm-tool bar's
// buttons, the seeds panel, the fill button at the water and the plot key, with the wall clock
// stepped over each wait.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/farming/CropBaseObject.h"
#include "game/farming/CropTimer.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;

namespace {

constexpr float kNewCharacterPanelSeconds = 12.2f;
constexpr int kCarrotSeeds = 5000;
constexpr int kCarrot = 6100;

// Puts the player on the plane z = 0 whatever height the target has, then runs three frames so
// that the caller acts on a game that has already updated at the new place.
void Teleport(GameHarness& h, Vec3 to) {
    h.Find(PlayerMovement::kHostName)->transform().SetPosition({to.x, to.y, 0.0f});
    h.StepFrames(3);
}

// The button is held for two frames and then released for two, so a following call counts as a new
// press and not as one long hold.
void PressLeftTrigger(GameHarness& h) {
    InputSystem& input = h.Runtime().System<InputSystem>();
    input.InjectGamepadButton(1, GamepadButton::LeftTrigger, true);
    h.StepFrames(2);
    input.InjectGamepadButton(1, GamepadButton::LeftTrigger, false);
    h.StepFrames(2);
}

}  // namespace

// The order matters: hoeing completes stage 0, planting stage 1, and the five waterings bring the
// plot to stage 6, after which the basket can harvest it.
TEST(FarmingPlayThrough, ANewCharacterHoesPlantsFillsTheCanWatersWaitsAndHarvests) {
    GameHarness h;
    h.Step(kNewCharacterPanelSeconds);
    PlayerStatsManager::instance->GetPlayerNameInput("Mira");
    PlayerStatsManager::instance->CompletePlayerNameEditing();
    h.Step(1.0f);
    // The first tutorial's panels, read to their end, and the tutorials kept.
    for (int page = 0; page < 10 && (h.Find("TutorialTab") || h.Find("TutorialsQuestionTab")); ++page) {
        // The || and && chain stops at the first button that answers, so at most one is pressed
        // per pass; ten passes bound the loop if a panel refuses to close.
        if (!h.Click("TutorialDoneButton") && !h.Click("TutorialCloseButton")) h.Click("KeepTutorialsButton");
        h.Step(0.5f);
    }
    ASSERT_FALSE(h.Find("TutorialTab") || h.Find("TutorialsQuestionTab"));
    if (h.Find("ThankYouTab")) {
        ASSERT_TRUE(h.Click("ThankYouClose"));
    }
    InventoryManager& bag = *InventoryManager::instance;
    FarmToolsManager& tools = *FarmToolsManager::instance;
    WateringCanManager& can = *WateringCanManager::instance;
    ASSERT_EQ(bag.ReturnItemQuantityByItemCode(kCarrotSeeds), 3) << "the starting bag holds seeds";
    CropTimer& plot = *tools.cropTimersArr.at(0).Get();
    CropBaseObject& crop = *plot.cropBaseObject.Get();

    ASSERT_TRUE(h.Click("SelectedToolPC"));
    ASSERT_TRUE(h.Click("Tool_Hoe"));
    EXPECT_EQ(tools.selectedTool, 353);
    Teleport(h, plot.transform().Position());
    h.PressKey(Key::X);
    EXPECT_TRUE(crop.isStageCompleted[0]) << "hoed";

    ASSERT_TRUE(h.Click("SelectedSeedPC"));
    ASSERT_TRUE(h.Click("Seed_CarrotSeeds"));
    // The seed button is pressed a second time after the choice, and the check below expects the
    // choice to survive that press.
    ASSERT_TRUE(h.Click("SelectedSeedPC"));
    EXPECT_EQ(tools.selectedSeed, kCarrotSeeds);
    h.PressKey(Key::X);
    EXPECT_TRUE(crop.isStageCompleted[1]) << "planted";
    EXPECT_EQ(bag.ReturnItemQuantityByItemCode(kCarrotSeeds), 2);

    ASSERT_TRUE(h.Click("SelectedToolPC"));
    ASSERT_TRUE(h.Click("Tool_WateringCan"));
    EXPECT_TRUE(h.Find("WaterBarPC")) << "the can's water shows while it is picked";
    // Taken before leaving for the water, so that the player can be put back on the same plot.
    const Vec3 field = plot.transform().Position();
    Teleport(h, h.Find("FarmWaterZone")->transform().Position());
    ASSERT_TRUE(h.Click("FillWaterButtonPC")) << "a new character's can starts empty until filled";
    EXPECT_FLOAT_EQ(can.curWaterAmount, can.maxWaterAmount);

    Teleport(h, field);
    // Waterings 0, 2 and 4 use the key, 1 and 3 the trigger. isStageStarted counts waterings from
    // 0, while isStageCompleted also counts hoeing and planting, so the fifth watering ends at
    // index 2 + 4 = 6.
    for (int watering = 0; watering < 5; ++watering) {
        if (watering % 2 == 0) {
            h.PressKey(Key::X);
        } else {
            PressLeftTrigger(h);  // the gamepad's way to act on the plot
        }
        EXPECT_TRUE(crop.isStageStarted[static_cast<size_t>(watering)]) << "watering " << watering;
        h.PressKey(Key::X);  // pressed again while it grows: the button waits
        // The last watering has no successor to look at.
        if (watering < 4) {
            EXPECT_FALSE(crop.isStageStarted[static_cast<size_t>(watering) + 1]);
        }
        // The cast drops a fraction of a millisecond and the 1 steps past the end: a wait of 60000
        // ms moves the clock by 60001.
        h.Clock().AdvanceMilliseconds(static_cast<uint64_t>(plot.msToWait) + 1);
        h.StepFrames(2);
    }
    EXPECT_TRUE(crop.isStageCompleted[6]) << "ripe";

    ASSERT_TRUE(h.Click("SelectedToolPC"));
    ASSERT_TRUE(h.Click("Tool_Basket"));
    h.PressKey(Key::X);
    // Leaves time for the dropped carrot to reach the bag, as the player is still standing on the
    // plot.
    h.Step(1.0f);
    EXPECT_EQ(bag.ReturnItemQuantityByItemCode(kCarrot), 1) << "harvested and picked up";
    EXPECT_FALSE(crop.isStageCompleted[0]) << "grass again";
}
