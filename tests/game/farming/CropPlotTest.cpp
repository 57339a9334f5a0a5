// The crop plots of the home island's garden: their whole cycle on an injected wall clock, the
// refusals with their alerts, the seed selection running out, and the watering can with its
// water zone and fill button.

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CropBaseObject.h"
#include "game/farming/CropTimer.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/player/PlayerMovement.h"
#include "game/upkeep/RelicManager.h"
#include "harness/PlayedGame.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Plays the garden in a harness game: the tests fill the bag, stand the player at a plot, call
// CropAction and read back flags, sprites, alerts and saved keys. The same CropAction call hoes,
// plants, waters or harvests, depending on the plot's stage flags and the selected tool. Growth
// follows the harness's wall clock, which the tests move by hand, while picking up a harvest needs
// stepped frames. Tools, Can, Plot and Base go through static instances, so a Garden must exist
// before they are used, and a second one replaces the first only after that has been destroyed.
constexpr int kBasket = 351;
constexpr int kHoe = 353;
constexpr int kCan = 355;
constexpr int kCarrotSeeds = 5000;
constexpr int kCarrot = 6100;
FarmToolsManager& Tools() {
    return *FarmToolsManager::instance;
}
WateringCanManager& Can() {
    return *WateringCanManager::instance;
}
// The same number names the plot in the save: index 0 here goes with the keys of FarmPlot_0, and
// index 7 with those of FarmPlot_7. An index past the last plot is stopped by at().
CropTimer& Plot(int n) {
    return *Tools().cropTimersArr.at(static_cast<size_t>(n)).Get();
}
CropBaseObject& Base(int n) {
    return *Plot(n).cropBaseObject.Get();
}

/// A continued game in the garden, past the plots' restoration, with short ways to give the farm
/// kit, stand at a plot and let its wait pass. With `store` it plays on that saved game, from the
/// wall-clock moment `ticks` (0: the harness's default moment).
struct Garden {
    // Members are destroyed in reverse order, so with this one declared before the harness the
    // store outlives the game that uses it. It stays empty when the caller passes a store, which
    // the caller must then keep alive longer than the Garden.
    std::unique_ptr<MemoryStore> ownStore;
    KeyValueStore* store = nullptr;
    std::unique_ptr<GameHarness> h;

    explicit Garden(KeyValueStore* saved = nullptr, uint64_t ticks = 0) {
        if (!saved) {
            ownStore = std::make_unique<MemoryStore>();
            saved = ownStore.get();
        }
        store = saved;
        // A character is written only when the store has none. A restart therefore keeps its
        // character, and a store holding nothing but hand-written crop keys still becomes a game
        // that can be continued.
        if (store->GetInt(SaveKeys::kIsPlayerNameExist) != 1) game::test::StoreCharacter(*store);
        GameHarness::Options options;
        options.store = store;
        options.wallClockTicks = ticks;
        h = std::make_unique<GameHarness>(options);
        h->Step(game::test::kPastSplashSeconds);
        // Drops any alert left from starting up, so that a later check sees only what the test
        // itself caused.
        ClearAlert();
    }
    static InventoryManager& Inv() { return InventoryTestGame::Inv(); }
    static InventorySlot& Bag(int i) { return InventoryTestGame::Bag(i); }
    static void Put(InventorySlot& slot, int code, int quantity) {
        InventoryTestGame::Put(slot, code, quantity);
    }
    static std::string Alert() { return InventoryTestGame::Alert(); }
    static bool Alerted(const char* key) { return InventoryTestGame::Alerted(key); }
    static void ClearAlert() { InventoryTestGame::ClearAlert(); }
    KeyValueStore& Store() { return *store; }
    // The slots are fixed: hoe, can, basket, then seeds in slot 3. Tests that drop items rely on
    // this order. With 0 seeds slot 3 is left alone, and the can is filled through its field in
    // either case.
    void GiveKit(int seeds = 2) {
        Put(Bag(0), kHoe, 1);
        Put(Bag(1), kCan, 1);
        Put(Bag(2), kBasket, 1);
        if (seeds > 0) Put(Bag(3), kCarrotSeeds, seeds);
        Can().curWaterAmount = Can().maxWaterAmount;
    }
    void StandAt(int n) {
        SceneObject& player = *h->Find(PlayerMovement::kHostName);
        const Vec3 at = Plot(n).transform().Position();
        // Puts the player just below the plot's centre. The frames that follow give the game time
        // to notice that the plot is in range, without which CropAction refuses to work.
        player.transform().SetPosition({at.x, at.y - 0.3f, 0.0f});
        h->StepFrames(3);
    }
    void StandAway() {
        SceneObject& player = *h->Find(PlayerMovement::kHostName);
        player.transform().SetPosition(player.transform().Position() + Vec3{0.0f, -8.0f, 0.0f});
        h->StepFrames(3);
    }
    /// Picks a tool when it is not the one already picked.
    void Use(int tool) {
        if (Tools().selectedTool != tool) Tools().SelectTool(tool);
        ClearAlert();
    }
    /// The wall clock passes one plot wait (and a little), then a frame runs.
    void WaitOut(int n) {
        // The extra millisecond matters: at exactly msToWait the timer still counts as running, so
        // the wait ends only once that time has been exceeded.
        h->Clock().AdvanceMilliseconds(static_cast<uint64_t>(Plot(n).msToWait) + 1);
        h->StepFrames(1);
    }
    bool Stored(const std::string& key) { return Store().GetInt(key) == 1; }
};

}  // namespace

TEST(CropPlot, TheWholeCycleFromGrassToHarvestSurvivesARestartBetweenWaterings) {
    MemoryStore store;
    const std::string u = "FarmPlot_0";
    // Takes the wall-clock moment out of the first game's scope, so that the second game can begin
    // a known time later.
    uint64_t leftAt = 0;
    {
        Garden game(&store);
        game.GiveKit();
        game.StandAt(0);
        ASSERT_TRUE(Plot(0).inRange);
        EXPECT_EQ(Base(0).emoteIcon->sprite, Tools().farmingSettingsSO.hoeIcon);

        game.Use(kHoe);
        Plot(0).CropAction();
        EXPECT_TRUE(Base(0).isStageCompleted[0]);
        EXPECT_TRUE(game.Stored(SaveKeys::CropStageComplete(u, 0)));
        EXPECT_EQ(Base(0).groundSprite->sprite, Tools().farmingSettingsSO.groundClean);

        Tools().SelectSeed(kCarrotSeeds);
        Plot(0).CropAction();
        // 0 is a real crop, the carrot; a plot with nothing planted holds -1, as the check after
        // the harvest shows.
        EXPECT_EQ(store.GetInt(SaveKeys::CropId(u)), 0);
        EXPECT_TRUE(game.Stored(SaveKeys::CropStageComplete(u, 1)));
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCarrotSeeds), 1);
        EXPECT_EQ(Base(0).cropSprite->sprite, Tools().ReturnCropStageSprite(0, 0));

        game.Use(kCan);
        Plot(0).CropAction();
        EXPECT_TRUE(game.Stored(SaveKeys::CropStageStarted(u, 0)));
        EXPECT_FALSE(Plot(0).ClickButton->interactable) << "the button waits for the timer";
        EXPECT_FLOAT_EQ(Can().curWaterAmount, Can().maxWaterAmount - Can().waterCostForOneCast);
        // Moves the clock to the exact limit and no further, to pin down which side of it the
        // timer falls on.
        game.h->Clock().AdvanceMilliseconds(static_cast<uint64_t>(Plot(0).msToWait));
        game.h->StepFrames(1);
        EXPECT_FALSE(Plot(0).ClickButton->interactable) << "at exactly the wait it still runs";

        game.WaitOut(0);
        EXPECT_TRUE(Plot(0).ClickButton->interactable);
        // Stages 0 and 1 are hoeing and planting, so watering j, counted from 0, completes stage j
        // + 2 when its wait is over. The first watering completes stage 2 and the fifth, j = 4,
        // completes stage 6, which is ripe.
        EXPECT_TRUE(Base(0).isStageCompleted[2]);
        EXPECT_EQ(Plot(0).Time->text, Localize("Farming.Ready"));
        Plot(0).CropAction();  // the second watering, then the game is left
        EXPECT_TRUE(game.Stored(SaveKeys::CropStageStarted(u, 1)));
        leftAt = game.h->Clock().Ticks();
    }
    // The minute away must be shorter than the plot's wait, or the crop would already have grown
    // when the next checks look at it.
    Garden game(&store, leftAt + 60 * WallClock::kTicksPerSecond);  // back a minute later
    EXPECT_FALSE(Base(0).isStageCompleted[3]) << "still growing after the restart";
    EXPECT_FALSE(Plot(0).ClickButton->interactable);
    game.WaitOut(0);
    EXPECT_TRUE(Base(0).isStageCompleted[3]);
    // The picture number runs one ahead of the watering index: after watering 1 it is 2, and after
    // watering 4 it is 5, the ripe crop.
    EXPECT_EQ(Base(0).cropSprite->sprite, Tools().ReturnCropStageSprite(0, 2));
    EXPECT_EQ(Tools().selectedTool, kCan) << "the selection was stored";
    game.StandAt(0);
    // Waterings 0 and 1 were given before the restart, so these three make up the five that the
    // crop needs.
    for (int watering = 2; watering <= 4; ++watering) {
        Plot(0).CropAction();
        EXPECT_TRUE(game.Stored(SaveKeys::CropStageStarted(u, watering))) << watering;
        game.WaitOut(0);
    }
    EXPECT_TRUE(Base(0).isStageCompleted[6]) << "ripe";
    EXPECT_EQ(Base(0).emoteIcon->sprite, Tools().farmingSettingsSO.basketIcon);
    EXPECT_EQ(Base(0).cropSprite->sprite, Tools().ReturnCropStageSprite(0, 5));
    EXPECT_FLOAT_EQ(Can().curWaterAmount, 100.0f - 5 * Can().waterCostForOneCast)
        << "each of the five waterings used one cast, the stored water carried over the restart";

    game.Use(kBasket);
    Plot(0).CropAction();
    EXPECT_EQ(store.GetInt(SaveKeys::CropId(u)), -1);
    for (int i = 0; i < CropBaseObject::kStageCompleteCount; ++i)
        EXPECT_FALSE(Base(0).isStageCompleted[i]) << i;
    // The fallback of 9 makes a missing key fail the check: the harvest has to leave a stored 0
    // for each watering, not merely no entry.
    for (int j = 0; j < CropBaseObject::kStageStartedCount; ++j)
        EXPECT_EQ(store.GetInt(SaveKeys::CropStageStarted(u, j), 9), 0) << j;
    EXPECT_EQ(Base(0).emoteIcon->sprite, Tools().farmingSettingsSO.hoeIcon);
    EXPECT_TRUE(Plot(0).ClickButton->interactable) << "grass again, ready to hoe";
    game.h->Step(1.0f);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCode(kCarrot), 1) << "one carrot, picked up where it grew";
}

TEST(CropPlot, TheWrongToolOrNoSeedIsRefusedWithItsAlertAndChangesNothing) {
    struct Case {
        const char* what;
        int stagesDone;  // c0 .. c(stagesDone - 1) set, and every watering before the last stage
        int tool;
        bool near;
        const char* alert;
    };
    const Case cases[] = {
        {"far away", 0, kHoe, false, "AlertResourceObjects.FarAway"},
        {"grass without the hoe", 0, kCan, true, "Alerts.EquipHoe"},
        {"tilled without a seed", 1, kHoe, true, "Alerts.PickASeed"},
        {"needs water, the hoe held", 2, kHoe, true, "Alerts.PickWateringCan"},
        {"ripe, the can held", 7, kCan, true, "Alerts.PickBasket"},
    };
    for (const Case& c : cases) {
        Garden game;
        game.GiveKit(0);
        CropBaseObject& plot = Base(3);
        for (int i = 0; i < c.stagesDone; ++i) plot.isStageCompleted[static_cast<size_t>(i)] = true;
        // Every watering but the pending one counts as given. With 7 stages done, waterings 0 to 4
        // are set; with 2 done none is, so the plot is waiting for its first water.
        for (int j = 0; j + 2 < c.stagesDone; ++j) plot.isStageStarted[static_cast<size_t>(j)] = true;
        if (c.near) game.StandAt(3);
        game.Use(c.tool);
        Tools().selectedSeed = -1;  // as a new game leaves it
        // auto makes copies here, so the comparisons after the action are against the old state
        // and not against the plot itself.
        const auto before = plot.isStageCompleted;
        const auto watered = plot.isStageStarted;
        const float water = Can().curWaterAmount;
        Plot(3).CropAction();
        EXPECT_TRUE(game.Alerted(c.alert)) << c.what << ": " << game.Alert();
        EXPECT_EQ(plot.isStageCompleted, before) << c.what;
        EXPECT_EQ(plot.isStageStarted, watered) << c.what;
        EXPECT_FLOAT_EQ(Can().curWaterAmount, water) << c.what;
    }
}

TEST(CropPlot, PlantingTheLastSeedClearsTheSeedSelection) {
    Garden game;
    // With a single seed, planting empties the stack, and the selection, its saved key and the
    // amount text all have to be cleared together.
    game.GiveKit(1);
    game.StandAt(5);
    game.Use(kHoe);
    Plot(5).CropAction();
    Tools().SelectSeed(kCarrotSeeds);
    ASSERT_EQ(Tools().selectedSeed, kCarrotSeeds);
    ASSERT_EQ(Tools().selectedSeedAmountTextPC->text, "1");
    Plot(5).CropAction();
    EXPECT_EQ(Base(5).curCropID, 0);
    EXPECT_EQ(Tools().selectedSeed, -1);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kSeedPick), -1);
    EXPECT_EQ(Tools().selectedSeedAmountTextPC->text, "");
    // Picking a seed that is no longer in the bag must leave the selection at -1 instead of
    // bringing back the old code.
    Tools().SelectSeed(kCarrotSeeds);
    EXPECT_EQ(Tools().selectedSeed, -1) << "none left to pick";
}

TEST(WateringCan, ExactlyOneCastIsNotEnoughAnEmptyCanSaysSoAndTheFillButtonFillsIt) {
    Garden game;
    game.GiveKit();
    game.StandAt(1);
    CropBaseObject& plot = Base(1);
    // Marks the plot as hoed and planted directly, which brings it to its first watering without
    // using up a seed.
    plot.isStageCompleted[0] = plot.isStageCompleted[1] = true;
    game.Use(kCan);
    // The can must hold more than one cast, not just as much: at exactly the cost the watering is
    // refused and no water is taken.
    Can().curWaterAmount = Can().waterCostForOneCast;
    Plot(1).CropAction();
    EXPECT_TRUE(game.Alerted("Alerts.Farming.NotEnoughWater")) << game.Alert();
    EXPECT_FALSE(plot.isStageStarted[0]);
    EXPECT_FLOAT_EQ(Can().curWaterAmount, Can().waterCostForOneCast);

    game.ClearAlert();
    Can().curWaterAmount = 0.0f;
    // Called on the can itself, past the plot, whose own check answers with a different alert. The
    // amount stays at 0 and does not go negative.
    Can().ReduceWater();
    EXPECT_TRUE(game.Alerted("Alerts.Farming.WateringCanEmpty")) << game.Alert();
    EXPECT_FLOAT_EQ(Can().curWaterAmount, 0.0f);

    game.ClearAlert();
    Can().AddWater();
    EXPECT_FLOAT_EQ(Can().curWaterAmount, Can().maxWaterAmount);
    EXPECT_FLOAT_EQ(game.Store().GetFloat(SaveKeys::kWaterCanAmount), Can().maxWaterAmount);
    EXPECT_FLOAT_EQ(Can().fillImagePC->fillAmount, 1.0f);
    Can().AddWater();
    EXPECT_TRUE(game.Alerted("Alerts.Farming.WateringCanAlreadyFull")) << game.Alert();

    // The flag adds or takes away the extra room: 100 + 30 = 130, then 130 - 30 = 100. The water
    // set to 130 in between no longer fits and is cut to the new maximum.
    Can().UpdateMaxWaterAmount(30.0f, true);
    Can().curWaterAmount = 130.0f;
    Can().UpdateMaxWaterAmount(30.0f, false);
    EXPECT_FLOAT_EQ(Can().maxWaterAmount, 100.0f);
    EXPECT_FLOAT_EQ(Can().curWaterAmount, 100.0f) << "the relic's extra water is poured off";
}

TEST(WateringCan, TheFillButtonShowsOnlyOnEnteringAWaterZoneWithTheCanSelectedAndNotFull) {
    struct Case {
        const char* what;
        int tool;
        float water;
        bool shown;
    };
    const Case cases[] = {
        {"the can, half full", kCan, 50.0f, true},
        {"the can, full", kCan, 100.0f, false},
        {"the hoe", kHoe, 50.0f, false},
    };
    for (const Case& c : cases) {
        Garden game;
        game.GiveKit();
        game.Use(c.tool);
        Can().curWaterAmount = c.water;
        SceneObject& button = *Can().fillWaterButGOPC.Get();
        SceneObject& player = *game.h->Find(PlayerMovement::kHostName);
        // Kept so that the player can be put back later. The last check of each round needs this
        // starting place to lie outside the water zone.
        const Vec3 away = player.transform().Position();
        player.transform().SetPosition(game.h->Find("FarmWaterZone")->transform().Position());
        game.h->StepFrames(3);
        EXPECT_EQ(button.ActiveSelf(), c.shown) << c.what;
        // The button is decided at the moment of entering. This round goes on to swap the hoe for
        // a can that has room for water, which would have shown the button on entry, and expects
        // it to stay hidden.
        if (c.tool == kHoe) {
            game.Use(kCan);
            game.h->StepFrames(3);
            EXPECT_FALSE(button.ActiveSelf())
                << "picking the can inside the zone shows nothing until re-entering";
        }
        player.transform().SetPosition(away);
        game.h->StepFrames(3);
        EXPECT_FALSE(button.ActiveSelf()) << c.what << ": leaving hides it";
    }
}

TEST(FarmToolsManager, DroppingOrDestroyingTheLastPickedToolOrSeedClearsThePick) {
    Garden game;
    game.GiveKit(2);
    game.Use(kHoe);
    Tools().SelectSeed(kCarrotSeeds);
    // DropItem works on the selected slot, so the slot is chosen first. Slot 0 holds the only hoe,
    // and dropping it must clear both the live pick and the saved one.
    InventoryTestGame::Select(Garden::Bag(0));
    Garden::Inv().DropItem();
    EXPECT_EQ(Tools().selectedTool, -1) << "the hoe left the bag";
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kToolPick), -1);

    // Dropping takes one unit off the stack: the two seeds become one and the pick stays.
    // Destroying the last one then clears it.
    InventoryTestGame::Select(Garden::Bag(3));
    Garden::Inv().DropItem();
    EXPECT_EQ(Tools().selectedSeed, kCarrotSeeds) << "one seed is still in the bag";
    EXPECT_EQ(Tools().selectedSeedAmountTextPC->text, "1");
    InventoryTestGame::Select(Garden::Bag(3));
    Garden::Inv().DestrotItem();
    EXPECT_EQ(Tools().selectedSeed, -1);
    EXPECT_EQ(Tools().selectedSeedAmountTextPC->text, "");
}

TEST(CropPlot, ComingBackAfterTheLastWaitShowsTheCropRipeOnceThePlotsAreRestored) {
    MemoryStore store;
    const std::string u = "FarmPlot_7";
    // The save is written by hand before any game runs. It holds a crop other than the carrot,
    // hoed and planted, with all five waterings given but none of the growth stages 2 to 6 marked
    // as complete.
    store.SetInt(SaveKeys::CropId(u), 2);
    store.SetInt(SaveKeys::CropStageComplete(u, 0), 1);
    store.SetInt(SaveKeys::CropStageComplete(u, 1), 1);
    for (int j = 0; j < CropBaseObject::kStageStartedCount; ++j)
        store.SetInt(SaveKeys::CropStageStarted(u, j), 1);
    // The fifth watering was given three hours before the game starts again.
    const uint64_t start = WallClock::TicksFromDate(2026, 6, 1, 10);
    // The moment is stored as a decimal string of clock ticks. Three hours is meant to be well
    // past the plot's wait, so the game finds the growth already over when it starts.
    store.SetString(SaveKeys::LastTimeClicked(u),
                    std::to_string(start - 3 * 3600 * WallClock::kTicksPerSecond));
    Garden game(&store, start);
    // The save had only stages 0 and 1 complete, so restoring the plot has to fill in the
    // remaining five without a click or further waiting.
    EXPECT_TRUE(Base(7).isStageCompleted[6]) << "the whole chain of growth steps";
    EXPECT_EQ(Base(7).emoteIcon->sprite, Tools().farmingSettingsSO.basketIcon);
    EXPECT_EQ(Base(7).groundSprite->sprite, Tools().farmingSettingsSO.groundClean);
    EXPECT_EQ(Base(7).cropSprite->sprite, Tools().ReturnCropStageSprite(2, 5));
    EXPECT_EQ(Plot(7).Time->text, Localize("Farming.Ready"));
    EXPECT_TRUE(Plot(7).ClickButton->interactable);
}

TEST(CropPlot, AHarvestGivesOneCropOrTwoUnderTheCropsProduceRelic) {
    struct Case {
        RelicType relic;
        int crops;
    };
    // The middle case has a relic active that is not about crops, which shows that the second
    // carrot depends on the kind of relic and not on just having one.
    for (const Case& c :
         {Case{RelicType::NONE, 1}, Case{RelicType::Watering_Can, 1}, Case{RelicType::Crops_Produce, 2}}) {
        Garden game;
        game.GiveKit(0);
        CropBaseObject& plot = Base(9);
        plot.curCropID = 0;
        // Sets stages 0 to 6 directly, so the plot is ripe at once and the harvest can be tested
        // without any watering.
        for (int i = 0; i <= 6; ++i) plot.isStageCompleted[static_cast<size_t>(i)] = true;
        RelicManager::instance->CurrentActiveRelicType = c.relic;
        game.StandAt(9);
        game.Use(kBasket);
        Plot(9).CropAction();
        // The crops appear in the world and are picked up from there, so frames have to run before
        // the bag is counted.
        game.h->Step(1.5f);
        EXPECT_EQ(Garden::Inv().ReturnItemQuantityByItemCode(kCarrot), c.crops) << EnumName(c.relic);
    }
}
