// A cast from the fishing button: the pole and the bait it needs, and the bait it spends.

#include <gtest/gtest.h>

#include "game/farming/FarmToolsManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {
constexpr int kFishingPole = 352;
constexpr int kBait = 8027;
}  // namespace

// A refused cast must leave the bait untouched: without the pole all three stay, while a real cast
// goes from three to two.
TEST(FishingCast, APoleAndBaitAreNeededAndTheCastSpendsOneBait) {
    struct Case {
        const char* what;
        int tool;
        int bait;
        // Null means that the cast must go through without raising an alert.
        const char* alert;
        int baitLeft;
    };
    const Case cases[] = {
        {"no pole", -1, 3, "Alert.PickFishingPole", 3},
        {"no bait", kFishingPole, 0, "Alert.FishingBait", 0},
        {"a cast", kFishingPole, 3, nullptr, 2},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the bait and alerts of one from reaching the next.
        InventoryTestGame game;
        FarmToolsManager::instance->selectedTool = c.tool;
        // With a count of zero the slot is left empty, rather than given a stack of none.
        if (c.bait > 0) game.Put(game.Bag(0), kBait, c.bait);
        PlayerMovement::instance->FishingButton();
        if (c.alert) {
            EXPECT_TRUE(game.Alerted(c.alert)) << c.what;
        } else {
            EXPECT_EQ(game.Alert(), "") << c.what;
        }
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kBait), c.baitLeft) << c.what;
    }
}
