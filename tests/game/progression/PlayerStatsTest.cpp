// The character's stats as combat reads them: the level's base values plus the worn equipment,
// the equipment ignored once worn out, the armour's damage reduction, durability loss and
// repair, and the passive buffs read from the saved game.

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/storage/MemoryStore.h"
#include "game/core/SaveKeys.h"
#include "game/items/CoinsManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Item codes as Put and Def take them. The tests fix only the codes and read the attack and armour
// values from the definitions, so rebalancing an item does not break them.
constexpr int kWoodenSword = 100;
constexpr int kWoodenBow = 150;
constexpr int kLeatherCap = 200;

// The instance is looked up at each call, so the reference belongs to the game now running. Call
// it only after a game has been built.
PlayerStatsManager& Stats() {
    return *PlayerStatsManager::instance;
}

/// A saved game at `level` with `durability`, played past the splash.
struct StatsGame {
    // Members are destroyed in reverse order, so the game goes before the store it points to.
    // Swapping these two would leave the game with a dangling pointer while it shuts down.
    MemoryStore store;
    std::unique_ptr<InventoryTestGame> game;
    // The game is held by pointer so that it can be built last, in the body: the level and
    // durability must already be in the store when it loads.
    explicit StatsGame(int level = 1, int durability = 100) {
        store.SetInt(SaveKeys::kPlayerLevel, level);
        store.SetInt(SaveKeys::kDurabilityAmount, durability);
        game = std::make_unique<InventoryTestGame>(&store);
    }
    /// Wears an item from the bag through the inventory's equip action.
    void Wear(int code) {
        // The item goes into the first bag slot and that slot is selected before equipping, since
        // the equip action is not handed the slot.
        game->Put(game->Bag(0), code, 1);
        game->Select(game->Bag(0));
        game->Inv().EquipItem(-1);
    }
};

}  // namespace

TEST(PlayerStats, TotalsAreTheLevelPlusTheWornEquipment) {
    // Each base stat equals the level, so every expected total below is 7 plus what the worn
    // item's definition adds.
    StatsGame s(7);
    const ItemDef& sword = InventoryTestGame::Def(kWoodenSword);
    const ItemDef& bow = InventoryTestGame::Def(kWoodenBow);
    const ItemDef& cap = InventoryTestGame::Def(kLeatherCap);
    s.Wear(kWoodenSword);
    s.Wear(kWoodenBow);
    s.Wear(kLeatherCap);
    // Equipping recomputed the totals; nothing else was asked to.
    EXPECT_EQ(Stats().totalMeleeAP, 7 + sword.attackPower);
    EXPECT_EQ(Stats().totalMeleeAS, 7 + sword.attackSpeed);
    EXPECT_EQ(Stats().totalRangeAP, 7 + bow.attackPower);
    EXPECT_EQ(Stats().totalRangeAS, 7 + bow.attackSpeed);
    EXPECT_EQ(Stats().totalArmour, 7 + cap.armorAmount);
    // The lookup by type must agree with the total fields checked above, as callers may use
    // either.
    EXPECT_EQ(Stats().ReturnStatAmountByStatType(StatType::MeleeAttackPower), 7 + sword.attackPower);
    EXPECT_EQ(Stats().ReturnStatAmountByStatType(StatType::RangeAttackSpeed), 7 + bow.attackSpeed);
    // statAmount keeps the result of the latest lookup, here the range attack speed from the line
    // above. Another lookup placed in between would change what this line sees.
    EXPECT_EQ(Stats().statAmount, 7 + bow.attackSpeed);

    s.game->Select(s.game->Melee());
    s.game->Inv().UnEquipItem();
    EXPECT_EQ(Stats().ReturnStatAmountByStatType(StatType::MeleeAttackPower), 7)
        << "unequipping recomputes too";
}

TEST(PlayerStats, WornOutEquipmentAddsNothing) {
    StatsGame s(7, 0);
    s.Wear(kWoodenSword);
    s.Wear(kLeatherCap);
    // All five stats are checked, including the range ones for which nothing is worn, so each must
    // fall back to the bare level.
    for (StatType stat : {StatType::MeleeAttackPower, StatType::MeleeAttackSpeed, StatType::RangeAttackPower,
                          StatType::RangeAttackSpeed, StatType::Armor}) {
        EXPECT_EQ(Stats().ReturnStatAmountByStatType(stat), 7) << EnumName(stat);
    }
    EXPECT_EQ(Stats().ReturnDamageReductionAmountByArmor(), 0) << "the level's 7 armour absorbs nothing";
}

TEST(PlayerStats, ArmourAbsorbsATenthAndTheArmouryBuffATwentiethMore) {
    struct Case {
        int armour;
        bool armouryBuff;
        int reduction;
    };
    // The tenth and the buff's twentieth are each rounded down before they are added. For 95 with
    // the buff that is 9 + 4 = 13, where rounding the full 14.25 once would give 14. For 150 it is
    // 15 + 7 = 22.
    const Case cases[] = {
        {9, false, 0},
        {10, false, 1},
        {95, false, 9},
        {99, false, 9},
        // Above 100 the reduction keeps growing with the armour.
        {100, false, 10},
        {199, false, 19},
        {200, false, 20},
        {20, true, 3},
        {95, true, 13},
        {150, true, 22},
    };
    for (const Case& c : cases) {
        StatsGame s(c.armour);  // no armour worn: the level is the armour
        if (c.armouryBuff) {
            // The game has already loaded its buffs by now, so the new flag in the store counts
            // only after the explicit reload on the next line.
            s.store.SetInt(SaveKeys::kArmoryUnlock, 1);
            Stats().LoadPlayerUnlockedBuffsData();
        }
        Stats().UpdatePlayerStats();
        EXPECT_EQ(Stats().ReturnDamageReductionAmountByArmor(), c.reduction)
            << "armour " << c.armour << (c.armouryBuff ? " with the buff" : "");
    }
}

TEST(PlayerStats, EachDeathWearsTheEquipmentDownToZero) {
    StatsGame s(1, 20);
    s.game->h->Step(3.0f);
    // The alert names the loss asked for, so the text is built from the same 15 that is passed to
    // ReduceDurability.
    const std::string loss = Localize("Alerts.SufferDurabilityLoss") + ": 15";
    // Looks for an exact match among the text objects of the scene, so the check does not depend
    // on which object shows the alert.
    auto showsLoss = [&] {
        for (Text* text : s.game->h->Runtime().Scenes().FindObjectsOfType<Text>())
            if (text->text == loss) return true;
        return false;
    };
    Stats().ReduceDurability(15);
    EXPECT_EQ(Stats().durabilityAmount, 5);
    EXPECT_TRUE(showsLoss());
    // Only 5 points are left, so a loss of 15 must stop at 0 and not reach -10.
    Stats().ReduceDurability(15);
    EXPECT_EQ(Stats().durabilityAmount, 0);
    EXPECT_FALSE(Stats().IsDurability());
    s.game->h->Step(6.0f);  // the alerts have gone
    // An alert left over from the earlier losses has the same text and would spoil the last check,
    // so the test stops here if one is still showing.
    ASSERT_FALSE(showsLoss());
    Stats().ReduceDurability(15);
    EXPECT_EQ(Stats().durabilityAmount, 0);
    EXPECT_FALSE(showsLoss()) << "worn-out equipment shows no further loss";
}

TEST(PlayerStats, RepairCostsOneCoinPerMissingPoint) {
    struct Case {
        int durability, coins;
        int durabilityAfter, coinsAfter;
        const char* alert;  // world alert key, "" for none
    };
    // The price is the missing points: 85 costs 15, so 15 coins are just enough, while 14 buy
    // nothing and stay untouched. From 0 the price is 100, which leaves 150 of 250 coins.
    const Case cases[] = {
        {85, 15, 100, 0, ""},
        {85, 14, 85, 14, "Alerts.YouDontHaveEnoughCoins"},
        {0, 250, 100, 150, ""},
        {100, 50, 100, 50, "Alerts.YouDontNeedToRepairYourItems"},
    };
    for (const Case& c : cases) {
        StatsGame s(1, c.durability);
        // Set on the running manager after the game has loaded, so loading cannot replace the
        // amount.
        CoinsManager::instance->coinsAmount = c.coins;
        // The price has to be read before the repair, since a successful repair changes the
        // durability it is worked out from.
        EXPECT_EQ(Stats().ReturnRepairPrice(), 100 - c.durability);
        Stats().RepairDurability();
        EXPECT_EQ(Stats().durabilityAmount, c.durabilityAfter) << c.durability << " with " << c.coins;
        EXPECT_EQ(CoinsManager::instance->coinsAmount, c.coinsAfter) << c.durability << " with " << c.coins;
        EXPECT_EQ(s.game->Alert(), *c.alert ? Localize(c.alert) : "") << c.durability << " with " << c.coins;
    }
}

TEST(PlayerStats, DurabilityAndDungeonsAreStoredByTheirManagerAndReload) {
    MemoryStore store;
    store.SetInt(SaveKeys::kDurabilityAmount, 250);  // no game writes this
    {
        InventoryTestGame game(&store);
        EXPECT_EQ(Stats().durabilityAmount, 100) << "kept within 0 to 100";
        // Starting from the limited 100, this leaves 70, the value expected after the reload.
        // Starting from the raw 250 it would leave 220.
        Stats().ReduceDurability(30);
        Stats().IncreaseDungenClearedAmount();
        Stats().SaveDurabilityAmount();
        Stats().SaveDungeonsClearedAmountInfo();
    }
    // The inner scope has ended the first game, so the instance now belongs to this one, and what
    // it knows can come only from the shared store.
    InventoryTestGame again(&store);
    EXPECT_EQ(Stats().durabilityAmount, 70);
    EXPECT_EQ(Stats().dungeonsClearedAmount, 1);
}

TEST(PlayerStats, BuffsAreOnByTheirPlaceInTheSavedGame) {
    struct Case {
        const char* what;
        // A function for each row lets one table write different keys and value types: integer
        // flags for the upgrades, a float for the profession level.
        std::function<void(KeyValueStore&)> store;
        PassiveBuffType on;
    };
    const Case cases[] = {
        {"armoury upgrade", [](KeyValueStore& s) { s.SetInt(SaveKeys::kArmoryUnlock, 1); },
         PassiveBuffType::ArmoryQuestUnlock},
        {"general store upgrade", [](KeyValueStore& s) { s.SetInt(SaveKeys::kGeneralStoreUnlock, 1); },
         PassiveBuffType::GeneralStoreQuestUnlock},
        {"fishing hut upgrade", [](KeyValueStore& s) { s.SetInt(SaveKeys::kFishingHutUnlock, 1); },
         PassiveBuffType::FishingHutQuestUnlock},
        {"top cooking level", [](KeyValueStore& s) { s.SetFloat(SaveKeys::kProfessionCooking, 100.0f); },
         PassiveBuffType::CookingProfUnlock},
    };
    for (const Case& c : cases) {
        // A fresh store for each row keeps an earlier row's unlock from switching on a second
        // buff.
        MemoryStore store;
        c.store(store);
        InventoryTestGame game(&store);
        // Walks every member of the enum, so the row's own buff must be on and all the others off.
        // A buff added to the enum later is covered without a change here.
        for (const auto& [type, name] : EnumTraits<PassiveBuffType>::members) {
            EXPECT_EQ(Stats().IsSpecificPassiveBuffTypeActive(type), type == c.on) << c.what << ": " << name;
        }
    }
    // Near misses: both keys are present, but neither value meets its condition, so being stored
    // is not enough to switch a buff on.
    MemoryStore almost;
    almost.SetInt(SaveKeys::kPotionUnlock, 2);             // only 1 means unlocked
    almost.SetFloat(SaveKeys::kProfessionBrewing, 99.5f);  // just below the top level
    InventoryTestGame game(&almost);
    for (const auto& [type, name] : EnumTraits<PassiveBuffType>::members)
        EXPECT_FALSE(Stats().IsSpecificPassiveBuffTypeActive(type)) << name;
}
