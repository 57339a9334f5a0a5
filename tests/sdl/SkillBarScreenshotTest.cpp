// The skill bars drawn by the real renderer: a chosen quick potion and food with their counts,
// cooldown sweeps over the buttons, and the quick-item choice open.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

// Both skill bar tests start from this save, so their pictures show the same items and counts.
class SkillBarScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        using game::InventoryLayout::kFirstFoodSlot;
        using game::InventoryLayout::kFirstPotionSlot;
        // Each inventory slot needs two entries, item number and quantity: here item 10, six of
        // them.
        save.SetInt(game::SaveKeys::SlotNum(kFirstPotionSlot), 10);
        save.SetInt(game::SaveKeys::SlotNumQuantity(kFirstPotionSlot), 6);
        save.SetInt(game::SaveKeys::SlotNum(kFirstFoodSlot + 1), 30);
        save.SetInt(game::SaveKeys::SlotNumQuantity(kFirstFoodSlot + 1), 12);
        // The quick-use keys hold inventory slot indexes, not item numbers. Food points at the
        // second food slot, so the picture also shows that a choice other than the first is
        // honoured.
        save.SetInt(game::SaveKeys::kPotionSkillSlot, kFirstPotionSlot);
        save.SetInt(game::SaveKeys::kFoodSkillSlot, kFirstFoodSlot + 1);
    }
};

// Keeps the same save and changes only the reported platform name, so differences from the other
// test's pictures come from the platform and the steps taken.
class TouchSkillBarScreenshot : public SkillBarScreenshot {
protected:
    const char* PlatformName() const override { return "Android"; }
};

}  // namespace

// The cooldowns start before the first shot, and the choice tab opens only after it. The checks
// cover the files' existence, not their contents.
TEST_F(TouchSkillBarScreenshot, CooldownsAndTheQuickItemChoiceOnTouch) {
    game::PlayerSkillsManager& skills = *game::PlayerSkillsManager::instance;
    game::PlayerMovement::instance->PlayerDash();
    skills.TriggerPotionCD();
    EXPECT_TRUE(std::filesystem::exists(Shoot("skills_touch_cooldowns.png", 20)));
    skills.EnableSwapTypeTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("skills_touch_choose_kind.png", 20)));
}

// Unlike the touch test, this one also starts the melee cooldown and goes on to the food list
// before the second shot.
TEST_F(SkillBarScreenshot, CooldownsAndTheQuickItemChoice) {
    game::PlayerSkillsManager& skills = *game::PlayerSkillsManager::instance;
    game::PlayerMovement& player = *game::PlayerMovement::instance;
    player.PlayerDash();
    skills.TriggerMeleeAttackCD();
    skills.TriggerPotionCD();
    EXPECT_TRUE(std::filesystem::exists(Shoot("skills_cooldowns.png", 20)));
    skills.EnableSwapTypeTab();
    skills.DisplayFoodItemsToUse();
    EXPECT_TRUE(std::filesystem::exists(Shoot("skills_choose_food.png", 20)));
}
