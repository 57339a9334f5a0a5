// The talents as the player buys them: the tiers that open with the level, one talent per tier,
// the panel and its colours, what survives a reload, and a talent's effect on a purchase price.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveKeys.h"
#include "game/items/Item.h"
#include "game/items/ItemDef.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;
using game::test::PlayedGame;

namespace {

// The trees that the checks below loop over, so that a rule for tiers or resets is tested on each
// of them and not on one alone.
constexpr TalentsSectorType kSectors[] = {TalentsSectorType::Range, TalentsSectorType::Melee,
                                          TalentsSectorType::General};

// Follows the instance of the running game, so a reference taken from it must not be used after
// that game ends.
TalentsManager& Talents() {
    return *TalentsManager::instance;
}

/// A continuing game whose character is at `level`.
std::unique_ptr<PlayedGame> GameAtLevel(int level) {
    // The level is set on the manager once the game is up, with no experience gained and nothing
    // stored. A test that reloads has to put its level in the store instead.
    auto game = std::make_unique<PlayedGame>();
    XPManager::instance->level = level;
    return game;
}

// ActiveSelf reads the button's own flag and ignores its parents, so buttons on a page that is not
// open still count as shown. A missing button counts as hidden.
bool ButtonShown(const TalentBox& box) {
    const SceneObject* button = box.talentButtonGO.Get();
    return button && button->ActiveSelf();
}

// A box without a background gives a default colour, so the comparison is made without
// dereferencing null.
Color Tint(const TalentBox& box) {
    const UIImage* background = box.talentBgColor.Get();
    return background ? background->color : Color{};
}

}  // namespace

TEST(TalentsPanel, EachTierOpensAtItsLevel) {
    struct Case {
        int level;
        int openTiers;
    };
    // Levels on both sides of each threshold: 14 and 15, 44 and 45, 74 and 75. Level 120 shows
    // that nothing changes beyond the last one.
    for (const Case c : {Case{1, 0}, Case{14, 0}, Case{15, 1}, Case{44, 1}, Case{45, 2}, Case{74, 2},
                         Case{75, 3}, Case{120, 3}}) {
        auto game = GameAtLevel(c.level);
        // Opened after the level is set, so the buttons are judged by that level.
        Talents().OpenTab();
        for (TalentsSectorType sector : kSectors) {
            const std::vector<TalentBox>& boxes = Talents().ReturnTalentBoxArrBySectorType(sector);
            // The loop below indexes nine boxes, so another size has to stop the test before it
            // reads out of range.
            ASSERT_EQ(boxes.size(), 9u);
            for (int i = 0; i < 9; ++i) {
                // Three boxes make a tier, so i / 3 is the tier counted from 0. At level 45 two
                // tiers are open: box 5 gives 1 and is shown, box 6 gives 2 and is not.
                EXPECT_EQ(ButtonShown(boxes[static_cast<size_t>(i)]), i / 3 < c.openTiers)
                    << "level " << c.level << ", " << EnumName(sector) << " box " << i;
            }
        }
    }
}

TEST(TalentsPanel, OneTalentPerTierAndNoneBelowItsLevel) {
    // Level 50 opens the first two tiers and leaves the third closed, so one game can test a
    // taken, an open and a locked tier.
    auto game = GameAtLevel(50);
    TalentsManager& talents = Talents();
    std::vector<TalentBox>& range = talents.rangeTalentsBox;

    talents.BuyTalent(TalentsSectorType::Range, 1);
    talents.BuyTalent(TalentsSectorType::Range, 0);  // the tier is taken
    EXPECT_TRUE(range[1].isUnlocked);
    EXPECT_FALSE(range[0].isUnlocked);
    // Tiers count from 1 but boxes from 0: box 1 belongs to tier 1 and box 7 to tier 3.
    EXPECT_TRUE(talents.IsTierPicked(TalentsSectorType::Range, 1));
    // The bought box loses its button along with its two neighbours. The tab is not reopened here,
    // so the purchase itself must have refreshed the panel.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ButtonShown(range[static_cast<size_t>(i)])) << "box " << i;
    EXPECT_TRUE(ButtonShown(range[3])) << "the next tier stays open";
    EXPECT_EQ(Tint(range[1]), talents.unlockedColor);
    EXPECT_EQ(Tint(range[0]), talents.lockedColor);
    EXPECT_TRUE(talents.IsSpecificTalentActive(TalentsSectorType::Range, range[1].bonusType));
    EXPECT_FALSE(talents.IsSpecificTalentActive(TalentsSectorType::Range, range[0].bonusType));

    // A tier above the level neither gives the talent nor closes the tier.
    talents.BuyTalent(TalentsSectorType::Range, 7);
    EXPECT_FALSE(range[7].isUnlocked);
    EXPECT_FALSE(talents.IsTierPicked(TalentsSectorType::Range, 3));

    // The other trees have tiers of their own.
    talents.BuyTalent(TalentsSectorType::Melee, 2);
    EXPECT_TRUE(talents.meleeTalentsBox[2].isUnlocked);
    // Range and Melee have both used their first tier by now, and the same tier of General must
    // still be free.
    EXPECT_FALSE(talents.IsTierPicked(TalentsSectorType::General, 1));
}

TEST(TalentsPanel, BoughtTalentsAreKeptFromTheNextSavePoint) {
    MemoryStore store;
    game::test::StoreCharacter(store);
    // The level goes into the store, not onto the manager, because the second game has to load it
    // as well. At 80 the third tier is open.
    store.SetInt(SaveKeys::kPlayerLevel, 80);
    GameHarness::Options options;
    options.store = &store;
    {
        // This scope ends the first game before the second starts, so the talents found later can
        // have come only from the store.
        GameHarness game(options);
        game.Step(game::test::kPastSplashSeconds);
        Talents().BuyTalent(TalentsSectorType::General, 7);
        EXPECT_EQ(store.GetInt("General6"), 0) << "nothing is stored before a save point";
        EXPECT_EQ(store.GetInt("General7"), 0);
        SaveBasicInfo::instance->SaveData();
        // A box is stored under the tree's name and its index, a picked tier under the tree's
        // name, "tier_" and its number. Box 7 lies in tier 3, so both keys must be written.
        EXPECT_EQ(store.GetInt("General7"), 1);
        EXPECT_EQ(store.GetInt("Generaltier_3"), 1);
    }
    GameHarness again(options);
    again.Step(game::test::kPastSplashSeconds);
    TalentsManager& talents = Talents();
    EXPECT_TRUE(talents.generalTalentsBox[7].isUnlocked);
    EXPECT_TRUE(talents.IsTierPicked(TalentsSectorType::General, 3));
    EXPECT_TRUE(talents.IsSpecificTalentActive(TalentsSectorType::General,
                                               TalentBonusType::UnlockDashHeal_GeneralTier3));
    talents.OpenTab();
    // Box 6 was not bought but shares the taken tier, so its button stays hidden after the reload.
    // Box 0 belongs to a tier that is still free.
    EXPECT_FALSE(ButtonShown(talents.generalTalentsBox[6]));
    EXPECT_TRUE(ButtonShown(talents.generalTalentsBox[0]));
    EXPECT_EQ(Tint(talents.generalTalentsBox[7]), talents.unlockedColor);
}

TEST(TalentsPanel, TheResetClearsAndStoresEveryTreeAndReopensTheTiers) {
    auto game = GameAtLevel(80);
    TalentsManager& talents = Talents();
    // One purchase in each tree and each from a different tier (boxes 0, 4 and 8), so a reset that
    // misses a tree or a tier shows up.
    talents.BuyTalent(TalentsSectorType::Range, 0);
    talents.BuyTalent(TalentsSectorType::Melee, 4);
    talents.BuyTalent(TalentsSectorType::General, 8);
    SaveBasicInfo::instance->SaveData();
    // Proves that a 1 was stored; without it the zeros checked after the reset could simply mean
    // that nothing was ever saved.
    ASSERT_EQ(game->store.GetInt("Melee4"), 1);

    talents.ResetAllTalents();
    // No SaveData call comes between the reset and these reads, so the reset must do its own
    // storing.
    EXPECT_EQ(game->store.GetInt("Range0"), 0) << "stored at once";
    EXPECT_EQ(game->store.GetInt("Melee4"), 0);
    EXPECT_EQ(game->store.GetInt("Meleetier_2"), 0);
    EXPECT_EQ(game->store.GetInt("Generaltier_3"), 0);
    for (TalentsSectorType sector : kSectors) {
        for (int tier = 1; tier <= 3; ++tier) EXPECT_FALSE(talents.IsTierPicked(sector, tier));
    }
    EXPECT_FALSE(
        talents.IsSpecificTalentActive(TalentsSectorType::Melee, TalentBonusType::UnlockDot_MeleeTier2));
    talents.OpenTab();
    for (TalentsSectorType sector : kSectors) {
        for (const TalentBox& box : talents.ReturnTalentBoxArrBySectorType(sector)) {
            // The level is still 80, so with every tier free again all nine buttons of each tree
            // must be back.
            EXPECT_TRUE(ButtonShown(box));
            EXPECT_EQ(Tint(box), talents.lockedColor);
        }
    }
}

TEST(TalentsPanel, TheKeyAndTheButtonOpenItAsTheOnlyTab) {
    PlayedGame game;
    // The bag is opened first so that the later check on it means something: the talents key has
    // to close it.
    game.h->PressKey(Key::I);
    ASSERT_TRUE(game.Active("InventoryTab")) << "the bag opens";
    game.h->PressKey(Key::T);
    game.h->Step(1.0f);  // the opening animation
    EXPECT_TRUE(game.Active("TalentsTab"));
    EXPECT_TRUE(game.Active("RangePage"));
    EXPECT_FALSE(game.Active("MeleePage"));
    EXPECT_FALSE(game.Active("InventoryTab"));
    const Text* title = Talents().talentsMainTitleText.Get();
    ASSERT_NE(title, nullptr);
    // The literal English text is expected, which also shows that the title was filled in and is
    // not a bare key.
    EXPECT_EQ(title->text, "Talents");
    const Text* name = Talents().meleeTalentsBox[0].talentNameText.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->text.empty());
    EXPECT_NE(name->text, "Talents.MeleePower") << "a text, not its key";

    ASSERT_TRUE(game.h->Click("MeleeTabButton"));
    game.h->StepFrames(2);
    EXPECT_TRUE(game.Active("MeleePage"));
    EXPECT_FALSE(game.Active("RangePage"));
    // The same key closes the open panel, and the check follows without further steps. The button
    // below must then open it from the closed state.
    game.h->PressKey(Key::T);
    EXPECT_FALSE(game.Active("TalentsTab"));
    ASSERT_TRUE(game.h->Click("TalentsButton"));
    game.h->Step(1.0f);
    EXPECT_TRUE(game.Active("TalentsTab"));
    ASSERT_TRUE(game.h->Click("TalentsTabClose"));
    game.h->StepFrames(2);
    EXPECT_FALSE(game.Active("TalentsTab"));
}

TEST(TalentsPanel, TheBuyPriceTalentSometimesTakesItsCoinsOff) {
    PlayedGame game;
    const int off = Talents().coinsToReduceBonusTalent;
    ASSERT_GT(off, 0);
    // Only the value is set, as the prices here depend on nothing else that differs. One item is
    // worth enough to be reduced, the other lies just under the limit of 8.
    ItemDef dear;
    dear.itemValue = 40;
    ItemDef cheap;
    cheap.itemValue = 7;
    // The reduction is drawn by chance on each call, so a single price proves little and 90 are
    // collected.
    auto prices = [&](const ItemDef& item) {
        std::vector<int> seen;
        for (int i = 0; i < 90; ++i) seen.push_back(Item::ReturnPurchasePrice(item));
        return seen;
    };
    for (int price : prices(dear)) EXPECT_EQ(price, 40) << "without the talent";
    // The refused purchase must also leave the tier free, because the same box is bought further
    // down once the level is reached.
    Talents().BuyTalent(TalentsSectorType::General, 1);  // below its level: not bought
    for (int price : prices(dear)) EXPECT_EQ(price, 40) << "below the talent's level";

    XPManager::instance->level = 15;
    Talents().BuyTalent(TalentsSectorType::General, 1);
    ASSERT_TRUE(Talents().IsSpecificTalentActive(TalentsSectorType::General,
                                                 TalentBonusType::UnlockImpBuyPrice_GeneralTier1));
    int lowered = 0;
    // Each price must be either the full 40 or 40 less the whole bonus, never something between,
    // and the lowered ones are counted.
    for (int price : prices(dear)) {
        EXPECT_TRUE(price == 40 || price == 40 - off) << price;
        lowered += price == 40 - off ? 1 : 0;
    }
    // Two chances in nine: about 20 of 90, never none or all.
    EXPECT_GT(lowered, 5);
    EXPECT_LT(lowered, 40);
    // The talent is still owned here, so the unchanged 7 in all 90 draws comes from the item's low
    // value and not from a missing talent.
    for (int price : prices(cheap)) EXPECT_EQ(price, 7) << "an item worth less than 8";
}
