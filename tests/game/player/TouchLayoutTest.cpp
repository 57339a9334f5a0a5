// On a phone (the mouse as the finger) the quick food and potion taps use their quick slots
// as the F and G keys do on a PC.

#include <gtest/gtest.h>

#include "game/items/InventoryTestGame.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

constexpr int kApple = 30;
constexpr int kSmallPotion = 10;

}  // namespace

TEST(TouchLayout, TheQuickFoodAndPotionTapsUseTheirQuickSlots) {
    struct Case {
        const char* button;
        int code;
        bool food;
    };
    for (const Case& c : {Case{"FoodButton", kApple, true}, Case{"PotionButton", kSmallPotion, false}}) {
        InventoryTestGame game(nullptr, "Android");
        PlayerMovement::instance->playerHealth = 40.0f;
        InventorySlot& slot = c.food ? game.Food(1) : game.Potion(1);
        game.Put(slot, c.code, 3);
        PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
        (c.food ? skills.selectedFoodItemSlotNum : skills.selectedPotionItemSlotNum) = slot.slotNumber;
        ASSERT_TRUE(game.h->Click(c.button));
        EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth,
                        40.0f + static_cast<float>(game.Def(c.code).itemHP))
            << c.button;
        EXPECT_EQ(slot.itemQuantity, 2) << c.button;
        EXPECT_TRUE(c.food ? skills.isFood : skills.isPotion) << c.button << ": its cooldown runs";
    }
}
