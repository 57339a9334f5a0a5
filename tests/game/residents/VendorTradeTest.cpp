// Buying and selling at the residents' shops: prices with the buy-price bonus and talent, the
// refusals that change nothing, the goods reserved for good reputation, and the gem dealer's
// talent reset.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/progression/TalentsManager.h"
#include "game/residents/DiamondsVendor.h"
#include "game/residents/VendorItemSlot.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "tests/game/residents/ResidentsTestGame.h"

using namespace engine;
using namespace game;
using game::test::ResidentsTestGame;

namespace {

constexpr const char* kSmith = "ArmourySmith";
constexpr int kWoodenSword = 100;
constexpr int kApple = 30;
constexpr int kDiamond = 8011;

// Sets the unlocked flag directly, without going through the talent purchase, and can be called
// again after a reset.
void UnlockGeneralTalent(TalentBonusType bonus) {
    for (TalentBox& box : TalentsManager::instance->generalTalentsBox) {
        if (box.bonusType == bonus) box.isUnlocked = true;
    }
}

// Opens the smith's shop and selects a good by its position, as goods and slots share one index.
// It expects the selection to succeed, so it suits goods that need no reputation.
NpcDialogue& SelectGood(ResidentsTestGame& game, int itemCode) {
    NpcDialogue& smith = game.OpenShop(kSmith);
    const int index = ResidentsTestGame::GoodIndex(smith, itemCode);
    EXPECT_GE(index, 0);
    // A missing good gives -1, which becomes a huge value as size_t, so at() throws instead of
    // reading outside the slots.
    smith.vendorSlots.at(static_cast<size_t>(index))->SelectSlot();
    EXPECT_EQ(smith.selectedVendorSlotNum, index);
    return smith;
}

}  // namespace

TEST(VendorTrade, ARefusedPurchaseChangesNothing) {
    struct Case {
        const char* what;
        int coins;
        bool fullBag;
        const char* alert;
    };
    // The sword costs 12, so 11 coins is the nearest amount that must be refused. The full bag
    // comes with 500 coins, which rules out money as the reason.
    const Case cases[] = {
        {"one coin short", 11, false, "Alerts.YouDontHaveEnoughCoins"},
        {"no coins", 0, false, "Alerts.YouDontHaveEnoughCoins"},
        {"a full bag", 500, true, "Alerts.InventoryIsFull"},
    };
    for (const Case& c : cases) {
        // A new game for each case, so coins, items and alerts don't carry over.
        ResidentsTestGame game;
        // The equipment slot would take the sword; filled, only the bag could.
        game.Put(game.Melee(), 102, 1);
        if (c.fullBag) game.FillBag(kApple);
        ResidentsTestGame::SetCoins(c.coins);
        // Counted after the bag is filled and before the purchase, so the comparison below covers
        // just what BuyItem does.
        const int swordsBefore = game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kWoodenSword);
        const int applesBefore = game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kApple);
        NpcDialogue& smith = SelectGood(game, kWoodenSword);
        game.ClearAlert();
        smith.BuyItem();
        EXPECT_TRUE(game.Alerted(c.alert)) << c.what << ": " << game.Alert();
        EXPECT_EQ(ResidentsTestGame::Coins(), c.coins) << c.what;
        // SetCoins changes the amount in memory and not the store. A purchase that went through
        // with 500 coins would have saved 488 here.
        EXPECT_EQ(game.Store().GetInt("Coins"), 0) << c.what << ": nothing charged or stored";
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kWoodenSword), swordsBefore)
            << c.what;
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kApple), applesBefore) << c.what;
    }
}

TEST(VendorTrade, BuyingTakesThePriceAndSellingPaysTheValue) {
    ResidentsTestGame game;
    game.Put(game.Melee(), 102, 1);
    // Exactly the price: having as many coins as the item costs is enough, and the purchase leaves
    // 0.
    ResidentsTestGame::SetCoins(12);
    NpcDialogue& smith = SelectGood(game, kWoodenSword);
    smith.BuyItem();
    EXPECT_EQ(ResidentsTestGame::Coins(), 0);
    EXPECT_EQ(game.Store().GetInt("Coins"), 0);
    InventorySlot* bought = game.Inv().ReturnInventorySlotByItemCode(kWoodenSword);
    ASSERT_NE(bought, nullptr);
    // Read without a step in between, so the purchase itself must have written the slot. The value
    // stored under the slot's number is the item code.
    EXPECT_EQ(game.Store().GetInt(SaveKeys::SlotNum(bought->slotNumber)), kWoodenSword) << "the bag is saved";
}

TEST(VendorTrade, PricesWithAndWithoutEachModifier) {
    struct Case {
        const char* what;
        int value;
        int bonus;    // running buy-price bonus, 0 none
        bool talent;  // the buy-price talent
        // Every price the random talent roll may produce for this value, not just one expected
        // result.
        std::set<int> prices;
        // The price the coin check uses. It counts the running bonus but leaves out the talent,
        // since the roll isn't known beforehand.
        int affordability;
    };
    int t = 0;
    {
        ResidentsTestGame probe;
        // The talent's reduction is read from the game, so the table follows it if it is retuned.
        // The probe game ends with its block, before the cases start their own.
        t = TalentsManager::instance->coinsToReduceBonusTalent;
    }
    ASSERT_GT(t, 0);
    // Reductions are subtracted and the result is kept at 1 or more: 3 - 3 = 0 and 2 - 3 = -1 both
    // become 1. With the talent and a bonus of 2, a value of 10 costs 8 without the roll and 10 -
    // t - 2 with it, while the coin check asks for 8 either way.
    const Case cases[] = {
        {"plain", 10, 0, false, {10}, 10},
        {"bonus 3 on 10", 10, 3, false, {7}, 7},
        {"bonus 3 on 3 keeps 1", 3, 3, false, {1}, 1},
        {"bonus 3 on 2 keeps 1", 2, 3, false, {1}, 1},
        {"talent on 7: no roll", 7, 0, true, {7}, 7},
        {"talent on 10", 10, 0, true, {10, 10 - t}, 10},
        {"talent and bonus on 10", 10, 2, true, {8, std::max(1, 10 - t - 2)}, 8},
    };
    for (const Case& c : cases) {
        ResidentsTestGame game;
        if (c.bonus > 0)
            ConsBonusesManager::instance->EnableConsBuff(ConsumableBonusType::BuyPriceBonus, 60, c.bonus);
        if (c.talent) UnlockGeneralTalent(TalentBonusType::UnlockImpBuyPrice_GeneralTier1);
        ItemDef item;
        item.itemValue = c.value;
        std::set<int> seen;
        // The roll is random, so one call proves little. 200 calls gather the outcomes, and
        // comparing the whole set fails on a price that never came up as well as on one that
        // shouldn't exist.
        for (int roll = 0; roll < 200; ++roll) seen.insert(Item::ReturnPurchasePrice(item));
        EXPECT_EQ(seen, c.prices) << c.what;
        EXPECT_EQ(NpcDialogue::AffordabilityPrice(c.value), c.affordability) << c.what;
    }
}

TEST(VendorTrade, TheCoinCheckIgnoresTheTalent) {
    ResidentsTestGame game;
    UnlockGeneralTalent(TalentBonusType::UnlockImpBuyPrice_GeneralTier1);
    const int t = TalentsManager::instance->coinsToReduceBonusTalent;
    const ItemDef& armour = game.Def(205);  // worth at least 8, so the talent could apply
    ASSERT_GE(armour.itemValue, 8);
    // Enough for the discounted price but t coins short of the full one. With a value of 20 and t
    // of 3, for example, the character holds 17 and is refused, even if the roll would have asked
    // for 17.
    ResidentsTestGame::SetCoins(armour.itemValue - t);
    NpcDialogue& smith = game.OpenShop(kSmith);
    // Full hearts keep a heart threshold from blocking the selection, so the refusal can come from
    // the coins.
    ResidentsTestGame::Rep(0).heartAmount = 12;
    const int index = ResidentsTestGame::GoodIndex(smith, 205);
    smith.vendorSlots.at(static_cast<size_t>(index))->SelectSlot();
    smith.BuyItem();
    EXPECT_TRUE(game.Alerted("Alerts.YouDontHaveEnoughCoins")) << game.Alert();
    EXPECT_EQ(ResidentsTestGame::Coins(), armour.itemValue - t);
}

TEST(VendorTrade, SellingWithTheBonusPaysMore) {
    ResidentsTestGame game;
    ConsBonusesManager::instance->EnableConsBuff(ConsumableBonusType::SellPriceBonus, 60, 4);
    game.Put(game.Bag(0), kApple, 2);
    ResidentsTestGame::SetCoins(0);
    game.Select(game.Bag(0));
    game.Inv().SellItem();
    // One of the two apples is sold, so the bonus of 4 is added once to one apple's value.
    EXPECT_EQ(ResidentsTestGame::Coins(), game.Def(kApple).itemValue + 4);
    EXPECT_EQ(game.Bag(0).itemQuantity, 1);
}

TEST(VendorTrade, ReputationGoodsUnlockAtTheirThreshold) {
    struct Case {
        int repNum;
        int hearts, bar;
        bool eligible;
        const char* alert;
    };
    // Each step is tried just below and exactly at its threshold, with the other measure set the
    // opposite way. Five hearts fail even with a full bar, and six pass with an empty one, so the
    // two measures can't stand in for each other.
    const Case cases[] = {
        {0, 5, 100, false, "Alerts.NotEnoughRepSixHearts"},     {0, 6, 0, true, nullptr},
        {1, 11, 100, false, "Alerts.NotEnoughRepTwelveHearts"}, {1, 12, 0, true, nullptr},
        {2, 12, 99, false, "Alerts.NotEnoughRepFullBar"},       {2, 0, 100, true, nullptr},
    };
    ResidentsTestGame game;
    NpcDialogue& smith = game.OpenShop(kSmith);
    for (const Case& c : cases) {
        int index = -1;
        // The good is found by its reputation step, so the test doesn't depend on the order of the
        // smith's goods.
        for (size_t i = 0; i < smith.resident.goods.size(); ++i) {
            if (smith.resident.goods[i].isRepItem && smith.resident.goods[i].repNum == c.repNum)
                index = static_cast<int>(i);
        }
        ASSERT_GE(index, 0) << "the smith reserves a good for step " << c.repNum;
        // Changed after the shop was opened, so the slot has to check the record at the moment it
        // is selected.
        ResidentsTestGame::Rep(0).heartAmount = c.hearts;
        ResidentsTestGame::Rep(0).repAmount = c.bar;
        // One shop serves every case, so the earlier selection is cleared. Otherwise a refusal
        // would leave the last accepted index here and not -1.
        smith.selectedVendorSlotNum = -1;
        game.ClearAlert();
        smith.vendorSlots.at(static_cast<size_t>(index))->SelectSlot();
        EXPECT_EQ(smith.selectedVendorSlotNum, c.eligible ? index : -1)
            << c.repNum << " " << c.hearts << " " << c.bar;
        // Null marks the cases that are accepted, for which no alert is expected or checked.
        if (c.alert) {
            EXPECT_TRUE(game.Alerted(c.alert)) << game.Alert();
        }
    }
}

TEST(VendorTrade, TheGemDealerResetsTalentsForTenDiamondsFromOneSlot) {
    ResidentsTestGame game;
    DiamondsVendor& dealer = *DiamondsVendor::instace;
    UnlockGeneralTalent(TalentBonusType::UnlockImpBuyPrice_GeneralTier1);

    // Four and twelve: the price comes from the slot that holds ten, never from the four.
    game.Put(game.Bag(0), kDiamond, 4);
    // Together the slots hold 16. Taking the price in slot order would empty the four first,
    // whereas the expected result is 4 untouched and 12 - 10 = 2.
    game.Put(game.Bag(1), kDiamond, 12);
    dealer.ResetTalents();
    EXPECT_EQ(game.Bag(0).itemQuantity, 4);
    EXPECT_EQ(game.Bag(1).itemQuantity, 2);
    EXPECT_FALSE(TalentsManager::IsTalentActive(TalentsSectorType::General,
                                                TalentBonusType::UnlockImpBuyPrice_GeneralTier1));

    // Six in all, no slot with ten: refused, nothing taken.
    UnlockGeneralTalent(TalentBonusType::UnlockImpBuyPrice_GeneralTier1);
    game.ClearAlert();
    dealer.ResetTalents();
    EXPECT_TRUE(game.Alerted("Alerts.NotEnoughDiamonds")) << game.Alert();
    // The 4 and 2 left by the first reset would not cover ten even together, and the refusal must
    // leave both the diamonds and the talent as they were.
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kDiamond), 6);
    EXPECT_TRUE(TalentsManager::IsTalentActive(TalentsSectorType::General,
                                               TalentBonusType::UnlockImpBuyPrice_GeneralTier1));
}
