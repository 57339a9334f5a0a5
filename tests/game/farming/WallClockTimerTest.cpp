/*
 * Exercises countdown timers that measure their wait on the wall clock and keep their start moment
 * in the saved game, so a wait goes on while the game is closed. A test builds a timer on a scene
 * object, starts it or plants a stored moment, moves the clock by hand and runs a frame; labels
 * and buttons are then read for the result. The fixture owns the store and the clock, which
 * outlive the runtime, so a second session finds what the first one saved. Moving the clock alone
 * changes no label: a frame has to run before the new time shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/farming/CountdownText.h"
#include "game/farming/DungeonCd.h"
#include "game/farming/RepTimer.h"
#include "game/farming/Timer.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace game {
namespace {

// Clock readings and stored moments are both counted in ticks, so offsets have to be scaled by
// this before they are added to either.
constexpr uint64_t kSecond = WallClock::kTicksPerSecond;
constexpr uint64_t kHour = 3600 * kSecond;

/// A scene of its own, a memory saved game and a wall clock that moves only when the test says.
/// `Session()` starts the game again on the same saved game, as after quitting.
class WallClockTimerTest : public ::testing::Test {
protected:
    // The store and the clock are in place before the runtime exists, so nothing built by the
    // session can pick up another source of data or time.
    void SetUp() override {
        Storage::Use(&store);
        clock.Install();
        Localization::LoadTables(GameHarness::DataDir() + "/locale");
        Localization::SetLanguage("English");
        Session();
    }
    // The runtime goes first, while the store and the clock its objects were using are still
    // installed.
    void TearDown() override {
        runtime.reset();
        WallClock::SetSource(nullptr);
        Storage::Use(nullptr);
        Localization::Clear();
    }

    void Session() {
        // Assigning the new runtime directly would build it while the old one was still alive; the
        // reset makes the old one end first. References returned by `MakeTimer` before this point
        // are dead afterwards.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        scene = &runtime->Scenes().LoadSceneNow("Timers");
    }

    /// A timer on a gathering point with its button and label.
    template <typename T>
    T& MakeTimer(const std::string& unique, float msToWait) {
        SceneObject& point = scene->CreateObject("Point" + unique);
        T& timer = point.AddComponent<T>();
        // The storage key contains this string, and it is set only after `AddComponent` returns. A
        // saved moment therefore cannot be loaded during creation, which is why the tests run a
        // frame before looking at it.
        timer.uniqueObjectString = unique;
        timer.msToWait = msToWait;
        timer.ClickButton = &point.CreateChild("Button").AddComponent<Button>();
        timer.Time = &point.CreateChild("Label").AddComponent<Text>();
        return timer;
    }

    // Advances game time by a sixtieth of a second and leaves the wall clock where it is, so
    // tweens and waits can be moved separately.
    void Frame() { runtime->Step(1.0f / 60.0f); }

    // The store and the clock are declared before the runtime and so are destroyed after it.
    MemoryStore store;
    ManualWallClock clock{WallClock::TicksFromDate(2026, 6, 1, 10)};
    std::unique_ptr<Runtime> runtime;
    Scene* scene = nullptr;
};

// Pins the end of the wait as a strict comparison: with 60000 ms to wait, 60000 ms elapsed still
// counts as running and 60016 ms is ready.
TEST_F(WallClockTimerTest, RunsForItsWholeWaitAndIsReadyOnTheFrameAfter) {
    Timer& tree = MakeTimer<Timer>("Tree_1", 60000.0f);
    Frame();
    ASSERT_TRUE(tree.Ready());  // never started
    const uint64_t started = clock.Ticks();
    tree.ClickInteractiveResource();
    // The start is saved at the click itself, as plain decimal text, without a frame in between.
    EXPECT_EQ(store.GetString("LastTimeClickedTree_1"), std::to_string(started));
    EXPECT_EQ(store.GetString("LastTimeClickedTree_1").size(), 18u);
    EXPECT_FALSE(tree.ClickButton->interactable);

    clock.AdvanceMilliseconds(60000);  // exactly 10:01:00.000: still running
    Frame();
    EXPECT_FALSE(tree.Ready());
    EXPECT_FALSE(tree.ClickButton->interactable);
    EXPECT_EQ(tree.Time->text, "0h 00m 00s");

    clock.AdvanceMilliseconds(16);
    Frame();
    EXPECT_TRUE(tree.ReturnIfReady());
    EXPECT_TRUE(tree.ClickButton->interactable);
    EXPECT_EQ(tree.Time->text, "Ready!");
    EXPECT_TRUE(Tween::IsTweening(tree.ClickButton->sceneObject()));  // the ready button bobs

    tree.ClickInteractiveResource();
    Frame();
    EXPECT_FALSE(Tween::IsTweening(tree.ClickButton->sceneObject()));  // and stops once running
    // The clock has not moved since the second click, so the label shows the full wait again.
    EXPECT_EQ(tree.Time->text, "0h 01m 00s");
}

TEST_F(WallClockTimerTest, KeepsCountingWhileTheGameIsClosed) {
    MakeTimer<Timer>("Rock_3", 2 * 3600 * 1000.0f).ClickInteractiveResource();
    const uint64_t started = clock.Ticks();
    Frame();

    clock.AdvanceMilliseconds(90 * 60 * 1000);  // closed for an hour and a half
    // The first session's timer is destroyed here; only the store carries the start moment across.
    Session();
    Timer& rock = MakeTimer<Timer>("Rock_3", 2 * 3600 * 1000.0f);
    Frame();
    EXPECT_TRUE(rock.result);
    EXPECT_EQ(rock.lastTimeClicked, started);
    EXPECT_FALSE(rock.ClickButton->interactable);
    // Two hours of waiting less the 90 minutes away leaves 30 minutes.
    EXPECT_EQ(rock.Time->text, "0h 30m 00s");

    // The extra millisecond matters: 90 + 30 minutes is exactly the wait, which would still count
    // as running.
    clock.AdvanceMilliseconds(30 * 60 * 1000 + 1);
    Frame();
    EXPECT_TRUE(rock.ClickButton->interactable);
    EXPECT_EQ(rock.Time->text, "Ready!");
}

// Takes the same path through a real database file, closing it and opening it again between
// sessions, so the start has to survive outside memory.
TEST_F(WallClockTimerTest, AStartWrittenToTheSavedGameFileIsReadBackAfterReopening) {
    engine::testing::TempDir dir;
    std::unique_ptr<SqliteStore> file = SqliteStore::Open(dir.File("isleborn.db"));
    ASSERT_TRUE(file);
    Storage::Use(file.get());
    MakeTimer<Timer>("Tree_9", 60 * 60 * 1000.0f).ClickInteractiveResource();
    const uint64_t started = clock.Ticks();
    Frame();
    runtime.reset();
    file.reset();  // the game is closed

    clock.AdvanceMilliseconds(20 * 60 * 1000);
    file = SqliteStore::Open(dir.File("isleborn.db"));
    ASSERT_TRUE(file);
    Storage::Use(file.get());
    Session();
    Timer& tree = MakeTimer<Timer>("Tree_9", 60 * 60 * 1000.0f);
    Frame();
    EXPECT_EQ(tree.lastTimeClicked, started);
    EXPECT_EQ(tree.Time->text, "0h 40m 00s");
    // The file store is a local and is closed when the test body ends, before `TearDown` runs. The
    // runtime is dropped and the fixture's store put back first, so neither is left using it.
    runtime.reset();
    Storage::Use(&store);
}

// Readiness depends on now minus the stored moment: a start in the future is ready, even by one
// tick, and so is one older than the wait. Of the 60 s wait, 59 s elapsed leaves one second to
// run, and zero elapsed leaves all of it.
TEST_F(WallClockTimerTest, AStoredMomentLaterThanNowOrLongPastIsReadyAtOnce) {
    struct Case {
        const char* what;
        int64_t storedOffsetTicks;  // stored moment minus now
        bool ready;
    };
    const Case cases[] = {
        {"clock set back an hour", static_cast<int64_t>(kHour), true},
        {"clock set back one tick", 1, true},
        {"clock set forward ten years", -static_cast<int64_t>(10 * 365 * 24 * kHour), true},
        {"a second short of the wait", -static_cast<int64_t>(59 * kSecond), false},
        {"started this very tick", 0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier timers stay in the scene, so a fresh name per case keeps their keys apart.
        const std::string unique = "Pen_" + std::to_string(n++);
        // A negative offset wraps when cast to unsigned, and the addition wraps back, so the sum
        // is the intended earlier moment.
        store.SetString("LastTimeClicked" + unique,
                        std::to_string(clock.Ticks() + static_cast<uint64_t>(c.storedOffsetTicks)));
        Timer& pen = MakeTimer<Timer>(unique, 60000.0f);
        Frame();
        // `result` tells that a stored moment was read, not that the wait is over, so it is true
        // in the ready and the running cases alike.
        EXPECT_TRUE(pen.result);
        EXPECT_EQ(pen.Ready(), c.ready);
        EXPECT_EQ(pen.ClickButton->interactable, c.ready);
    }
}

TEST_F(WallClockTimerTest, ARunningTimerWhoseClockIsSetBackBecomesReady) {
    Timer& tree = MakeTimer<Timer>("Tree_2", 3600 * 1000.0f);
    Frame();
    tree.ClickInteractiveResource();
    Frame();
    ASSERT_FALSE(tree.ClickButton->interactable);

    // One second back puts the start ahead of the clock, which ends the wait at once instead of
    // lengthening it.
    clock.Set(clock.Ticks() - kSecond);
    Frame();
    EXPECT_TRUE(tree.ClickButton->interactable);
    tree.ClickInteractiveResource();  // a restart counts from the clock as it now stands
    EXPECT_EQ(tree.lastTimeClicked, clock.Ticks());
    Frame();
    EXPECT_FALSE(tree.Ready());
}

TEST_F(WallClockTimerTest, ADamagedStoredMomentLoadsAsReadyAndNamesItsKey) {
    // A stored moment must be unsigned decimal digits and nothing else. Signs, a leading space, a
    // trailing letter and an exponent are refused, and the last entry has 20 digits and exceeds
    // the largest 64-bit value, 18446744073709551615.
    const char* damaged[] = {"",
                             "abc",
                             "-5",
                             "+5",
                             " 638000000000000000",
                             "638000000000000000x",
                             "1.5e17",
                             "99999999999999999999"};
    test_support::LogCapture log;
    int n = 0;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        const std::string unique = "Plot_" + std::to_string(n++);
        store.SetString("LastTimeClicked" + unique, text);
        Timer& plot = MakeTimer<Timer>(unique, 60000.0f);
        Frame();
        EXPECT_FALSE(plot.result);
        EXPECT_EQ(plot.lastTimeClicked, 0u);
        EXPECT_TRUE(plot.ClickButton->interactable);
        // The search includes both quotes, so one key cannot match as the beginning of a longer
        // one.
        EXPECT_EQ(log.CountContaining("\"LastTimeClicked" + unique + "\""), 1);
        EXPECT_EQ(store.GetString("LastTimeClicked" + unique), text);  // left for the next restart
    }

    store.SetInt("LastTimeClickedPlot_int", 7);  // a value of the wrong type
    MakeTimer<Timer>("Plot_int", 60000.0f);
    Timer& absent = MakeTimer<Timer>("Plot_absent", 60000.0f);
    Frame();
    EXPECT_TRUE(log.Contains("\"LastTimeClickedPlot_int\""));
    EXPECT_FALSE(log.Contains("Plot_absent"));  // never started is not damage
    EXPECT_TRUE(absent.Ready());
}

TEST(CountdownText, ShowsHoursMinutesAndRoundedSeconds) {
    Localization::LoadTables(GameHarness::DataDir() + "/locale");
    Localization::SetLanguage("English");
    struct Case {
        float seconds;
        const char* standard;
    };
    const Case cases[] = {
        {725.4f, "0h 12m 05s"},  {59.7f, "0h 00m 60s"},      {0.0f, "0h 00m 00s"},
        {0.4f, "0h 00m 00s"},    {0.5f, "0h 00m 01s"},       {3599.4f, "0h 59m 59s"},
        {3600.6f, "1h 00m 01s"}, {129600.0f, "36h 00m 00s"}, {4000000.0f, "1111h 06m 40s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CountdownText::Standard(c.seconds), c.standard);
    }
    EXPECT_EQ(CountdownText::Dungeon(725.4f), "Dungeon cooldown: 0 h 12 m 05 s ");

    // Unit words are looked up when the text is made, so changing the language affects the next
    // call.
    Localization::SetLanguage("Thai");
    EXPECT_EQ(CountdownText::Standard(725.4f), "0 ชม. 12 นาที 05 วินาที");
    Localization::Clear();
}

TEST_F(WallClockTimerTest, TheDungeonCooldownHasOneKeyAndLeavesTheButtonToTheDungeonMaster) {
    SceneObject& master = scene->CreateObject("DungeonMaster");
    DungeonCd& cooldown = master.AddComponent<DungeonCd>();
    cooldown.msToWait = 10 * 60 * 1000.0f;
    cooldown.ClickButton = &master.CreateChild("Enter").AddComponent<Button>();
    cooldown.Time = &master.CreateChild("Label").AddComponent<Text>();
    Frame();
    EXPECT_FALSE(Tween::IsTweening(cooldown.ClickButton->sceneObject()));  // no bob

    cooldown.TriggerDungeonCd();
    // The key has no unique suffix, unlike the other timers, so dungeon cooldowns share one start
    // moment.
    EXPECT_EQ(store.GetString("LastTimeClicked"), std::to_string(clock.Ticks()));
    clock.AdvanceMilliseconds(2 * 60 * 1000);
    Frame();
    EXPECT_EQ(cooldown.Time->text, "Dungeon cooldown: 0 h 08 m 00 s ");

    clock.AdvanceMilliseconds(8 * 60 * 1000 + 1);
    Frame();
    EXPECT_EQ(cooldown.Time->text, "Ready!");
    // The end of the cooldown changes the label only; the button is not enabled by the timer.
    EXPECT_FALSE(cooldown.ClickButton->interactable);
}

TEST_F(WallClockTimerTest, TheGiftCooldownShowsOnBothLabelsWithoutTouchingTheButtonsTweens) {
    RepTimer& gifts = MakeTimer<RepTimer>("RepGift", 60 * 60 * 1000.0f);
    gifts.vendorTabTimerText = &scene->CreateObject("VendorLabel").AddComponent<Text>();
    Frame();
    EXPECT_FALSE(Tween::IsTweening(gifts.ClickButton->sceneObject()));

    gifts.StartReputationTimer();
    // A tween of the test's own, five seconds long, so it can only be gone after one frame if the
    // timer cancelled the button's tweens.
    const int wobble = Tween::MoveY(gifts.ClickButton->sceneObject(), 1.0f, 5.0f).Id();
    clock.AdvanceMilliseconds(15 * 60 * 1000);
    Frame();
    EXPECT_EQ(gifts.Time->text, "0h 45m 00s");
    EXPECT_EQ(gifts.vendorTabTimerText->text, "0h 45m 00s");
    EXPECT_TRUE(Tween::IsTweening(wobble));

    // 15 + 45 minutes is exactly the hour, so one more millisecond is needed to pass it.
    clock.AdvanceMilliseconds(45 * 60 * 1000 + 1);
    Frame();
    EXPECT_EQ(gifts.vendorTabTimerText->text, "Ready");
    EXPECT_TRUE(gifts.ClickButton->interactable);
}

}  // namespace
}  // namespace game
