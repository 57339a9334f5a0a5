// The farm drawn by the real renderer: the garden's plots at every stage with their buttons,
// the seeds panel with a seed chosen, and the tool choice with the can's water bar.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/farming/CropTimer.h"
#include "game/farming/FarmToolsManager.h"
#include "game/items/InventoryLayout.h"
#include "game/player/PlayerMovement.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class FarmScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        using game::InventoryLayout::kFirstBagSlot;
        const int kit[][2] = {{355, 1}, {353, 1}, {351, 1}, {5000, 3}, {5002, 2}, {5008, 4}};
        for (int i = 0; i < 6; ++i) {
            save.SetInt(game::SaveKeys::SlotNum(kFirstBagSlot + i), kit[i][0]);
            save.SetInt(game::SaveKeys::SlotNumQuantity(kFirstBagSlot + i), kit[i][1]);
        }
        save.SetInt(game::SaveKeys::kToolPick, 355);
        save.SetFloat(game::SaveKeys::kWaterCanAmount, 60.0f);
        // Plot n (from 2) grows crop n - 2 and has had n - 2 waterings, all waits over; plots 0
        // and 1 are grass and tilled.
        for (int n = 0; n < 12; ++n) {
            const std::string u = "FarmPlot_" + std::to_string(n);
            save.SetInt(game::SaveKeys::CropId(u), n >= 2 ? (n - 2) % 10 : -1);
            save.SetInt(game::SaveKeys::CropStageComplete(u, 0), n >= 1 ? 1 : 0);
            save.SetInt(game::SaveKeys::CropStageComplete(u, 1), n >= 2 ? 1 : 0);
            for (int j = 0; j < 5; ++j)
                save.SetInt(game::SaveKeys::CropStageStarted(u, j), j < n - 2 ? 1 : 0);
        }
    }
};

}  // namespace

TEST_F(FarmScreenshot, TheGardenTheSeedsPanelAndTheToolChoice) {
    game::FarmToolsManager& tools = *game::FarmToolsManager::instance;
    const Vec3 field = tools.cropTimersArr.at(5).Get()->transform().Position();
    game::PlayerMovement::instance->transform().SetPosition({field.x - 2.2f, field.y - 0.8f, 0.0f});
    EXPECT_TRUE(std::filesystem::exists(Shoot("farm_garden.png", 60)));
    tools.ToggleSeedsAmountTab(false);
    tools.SelectSeed(5002);
    EXPECT_TRUE(std::filesystem::exists(Shoot("farm_seeds_panel.png", 20)));
    tools.ToggleSeedsAmountTab(false);
    tools.ToggleToolOptionsPC(false);
    EXPECT_TRUE(std::filesystem::exists(Shoot("farm_tool_choice.png", 20)));
}
