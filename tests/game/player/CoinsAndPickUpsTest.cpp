// Coins earned and spent, and pick-ups pulled in by the magnet or left alone.

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/items/ItemDropped.h"
#include "game/player/PlayerMovement.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// A played game with helpers for placing items around the character and reading what the screen
// shows. PlayerAt reads the live position, so offsets given to Drop count from where the character
// stands at that moment.
struct Played : game::test::PlayedGame {
    Vec2 PlayerAt() {
        const Vec3 p = PlayerMovement::instance->transform().Position();
        return {p.x, p.y};
    }
    /// The catalogue item `code` lying `offset` away from the character.
    SceneObject& Drop(Vec2 offset, int code, bool droppedByPlayer = false) {
        const Vec2 at = PlayerAt() + offset;
        SceneObject* object =
            InventoryManager::instance->itemsPrefabsSO.SpawnWorldItem(code, nullptr, Vec3{at.x, at.y, 0.0f});
        EXPECT_NE(object, nullptr) << "no world item of code " << code;
        // This component is what sets a player's own drop apart; the magnet test expects an item
        // carrying it to stay where it lies.
        if (droppedByPlayer) object->AddComponent<ItemDropped>();
        return *object;
    }
    /// Fills every bag slot with one wooden sword, so no empty bag slot is left.
    void FillTheBag() {
        const ItemDef* sword = InventoryManager::instance->itemsListSO.ReturnItemByCode(kSword);
        // Ends only because every pass uses up another slot. An item that stacked onto an existing
        // one would keep the loop running.
        while (InventoryManager::instance->CheckIfEmptyBagSlotExist()) {
            Item::AddNewOrExistingItem(*sword, false, true, false);
        }
    }
    static constexpr int kPotion = 10;
    static constexpr int kBread = 31;
    static constexpr int kSword = 100;
    static constexpr int kCoin = 1;
    // Needs the whole text to be equal, so a label that merely contains the wanted words does not
    // count.
    bool Shows(const std::string& wanted) {
        for (Text* text : h->Runtime().Scenes().FindObjectsOfType<Text>()) {
            if (text->text == wanted) return true;
        }
        return false;
    }
};

}  // namespace

TEST(CoinsManager, AddingAndSpendingShowsCountsAndSaves) {
    struct Case {
        int amount;
        const char* key;
        bool spend;
    };
    // An amount of 1 has its own wording for adding and for spending, so each direction is tried
    // with 1 and with 5.
    const Case cases[] = {{1, "Alerts.CoinAdded", false},
                          {5, "Alerts.CoinsAdded", false},
                          {1, "Alerts.CoinUsed", true},
                          {5, "Alerts.CoinsUsed", true}};
    for (const Case& c : cases) {
        // A new game for each case, so an alert from the case before cannot satisfy the search.
        Played game;
        CoinsManager& coins = *CoinsManager::instance;
        // Set directly, so the saved and shown numbers below can come only from the call under
        // test. From 10, adding 5 gives 15 and spending 5 leaves 5.
        coins.coinsAmount = 10;
        if (c.spend) {
            coins.ReduceCoins(c.amount);
        } else {
            coins.AddCoins(c.amount);
        }
        const int expected = c.spend ? 10 - c.amount : 10 + c.amount;
        EXPECT_EQ(coins.CoinsAmount(), expected);
        // Checked before a frame runs: saving and updating the counter must happen within the
        // call. Only the alert is given frames to appear.
        EXPECT_EQ(game.store.GetInt(SaveKeys::kCoins), expected);
        EXPECT_EQ(game.h->FindComponent<Text>("CoinsAmountText")->text, std::to_string(expected));
        game.h->StepFrames(2);
        EXPECT_TRUE(game.Shows(std::to_string(c.amount) + " " + Localize(c.key))) << c.key;
    }
}

TEST(CoinsManager, TheCounterShowsTheSavedCoinsAtStart) {
    MemoryStore store;
    // Has to be stored before the harness is built, because the counter is filled from the save at
    // the start.
    store.SetInt(SaveKeys::kCoins, 240);
    GameHarness::Options options;
    options.store = &store;
    GameHarness h(options);
    h.StepFrames(2);
    EXPECT_EQ(h.FindComponent<Text>("CoinsAmountText")->text, "240");
}

TEST(MagnetAttractor, PullsAnItemInRangeButLeavesOneThePlayerDropped) {
    Played game;
    // Held through an ObjectRef because the item is destroyed when taken. Both items lie 1.8 away
    // on opposite sides, so distance cannot explain why only one moves.
    ObjectRef<SceneObject> loot(game.Drop({1.8f, 0.0f}, Played::kPotion));
    SceneObject& dropped = game.Drop({-1.8f, 0.0f}, Played::kBread, true);
    const Vec3 droppedAt = dropped.transform().Position();
    const int before = InventoryManager::instance->ReturnItemQuantityByItemCodeInAllInventory(Played::kPotion);
    game.h->Step(2.0f);
    EXPECT_FALSE(loot) << "pulled in and picked up";
    // An exact comparison: even a slight pull would fail it.
    EXPECT_EQ(dropped.transform().Position().x, droppedAt.x);
    EXPECT_EQ(InventoryManager::instance->ReturnItemQuantityByItemCodeInAllInventory(Played::kPotion), before + 1);
}

TEST(MagnetAttractor, StopsPullingWhenTheBagHasNoRoom) {
    Played game;
    game.FillTheBag();
    SceneObject& loot = game.Drop({1.8f, 0.0f}, Played::kSword);
    const Vec3 at = loot.transform().Position();
    game.h->Step(1.5f);
    EXPECT_EQ(loot.transform().Position().x, at.x) << "full bag: it stays";
    Item* item = loot.GetComponent<Item>();
    EXPECT_FALSE(item->IsMovingToMagnet);
    EXPECT_NE(item->idleTweenId, 0) << "still bobbing";

    // Empties one slot and leaves the item untouched, so the magnet must notice the new room by
    // itself.
    InventoryManager::instance->bagSlots.back()->ResetItemSettings();
    ObjectRef<SceneObject> lootRef(loot);
    game.h->Step(0.6f);
    // After 0.6 seconds the sword may be taken already or still be on its way. It lay to the
    // right, so a smaller x means it came closer.
    EXPECT_TRUE(!lootRef || lootRef->transform().Position().x < at.x) << "room again: it comes";
}

TEST(MagnetAttractor, NeverPullsCoinsButTheCharacterStillTakesThem) {
    Played game;
    SceneObject& coin = game.Drop({1.8f, 0.0f}, Played::kCoin);
    const Vec3 at = coin.transform().Position();
    game.h->Step(1.5f);
    EXPECT_EQ(coin.transform().Position().x, at.x);

    // Read after the first coin has lain there for 1.5 seconds, so the rise of 1 belongs to the
    // coin dropped on the character.
    const int before = CoinsManager::instance->coinsAmount;
    ObjectRef<SceneObject> touched(game.Drop({0.0f, 0.0f}, Played::kCoin));
    game.h->Step(0.2f);
    EXPECT_FALSE(touched);
    EXPECT_EQ(CoinsManager::instance->coinsAmount, before + 1);
}
