// The fishing minigame in the running game: the progress rates and the end of a game, the
// hook's range, the inputs that lift it, a won and a lost game with real input, and the tuning
// each platform gets.

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/XPManager.h"
#include "tests/game/fishing/FishingTestGame.h"

using namespace engine;
using namespace game;
using game::test::FishingTestGame;

namespace {

/// Holds the fish still where it is and the hook where it is, so that only the progress moves.
void PinFishAndHook(FishingMinigame& m, float fish, float hook) {
    // The destination is set along with the position so the fish has no way left to travel, and
    // the speed of zero and the huge timer keep it from setting off again while a test steps.
    m.fishPosition = m.fishDestination = fish;
    m.fishSpeed = 0.0f;
    m.fishTimer = 1e9f;
    m.hookPosition = hook;
    m.hookPullVelocity = 0.0f;
    // With both powers at zero no input and no gravity moves the hook. A caller that wants lift
    // has to put hookPullPower back after this call.
    m.hookPullPower = 0.0f;
    m.hookGravityPower = 0.0f;
}

// The reference points into the game's runtime, so it must not be used after that game is
// destroyed.
InputSystem& Input(FishingTestGame& game) {
    return game.h->Runtime().System<InputSystem>();
}

}  // namespace

// Follows one bar through filling, draining and refilling with the fish and hook pinned, so every
// expected value is rate times seconds: 4 x 25 = 100, less 2 x 10 = 80, plus 8 x 25 = 280, and the
// next second passes 300.
TEST(FishingMinigame, ProgressFillsAt25AndDrainsAt10AndAFullBarEndsWithACatchRoll) {
    FishingTestGame game;
    FishingMinigame& m = game.Minigame();
    EXPECT_FALSE(m.isGameStarted);
    EXPECT_FALSE(game.MiniGamePanelOpen());
    EXPECT_FALSE(game.LootPanelOpen());
    game.Fishing().StartFishingMiniGame();
    ASSERT_TRUE(m.isGameStarted);
    EXPECT_TRUE(game.MiniGamePanelOpen());
    // Pinned only after the start, so that these values stand whatever the start has set.
    PinFishAndHook(m, 0.5f, 0.5f);

    // The zone flag is set at the end of a frame, so the first frame does not count yet.
    game.h->Step(4.0f);
    // One uncounted frame is 25 / 60, about 0.4, which the tolerance of 1 absorbs.
    EXPECT_NEAR(m.progressCounter, 100.0f, 1.0f);
    // The height of the fill is the counter itself, not a fraction of it.
    EXPECT_NEAR(m.fillRect->rectTransform()->sizeDelta.y, m.progressCounter, 1e-3f);

    // The zone flag lags by a frame here too: the first frame after the fish leaves still counts
    // as inside, which shifts the result by about 0.6 and stays within the tolerance.
    m.fishPosition = m.fishDestination = 0.0f;  // out of the zone: a 2 s escape costs 20
    game.h->Step(2.0f);
    EXPECT_NEAR(m.progressCounter, 80.0f, 1.0f);

    m.fishPosition = m.fishDestination = 0.6f;  // inside: hook centre 0.5 plus less than a hook size
    game.h->Step(8.0f);
    EXPECT_FALSE(m.isFinished) << "280 of 300 after 12 s in the zone";
    // Only 20 are missing, which takes 0.8 s at 25 per second, so a full second ends the game with
    // some margin.
    game.h->Step(1.0f);
    EXPECT_TRUE(m.isFinished);
    EXPECT_TRUE(game.LootPanelOpen()) << "the catch roll shows its outcome";
    // Waiting the whole delay once more, plus a margin, keeps the check independent of the exact
    // frame in which the bar filled.
    game.h->Step(FishingManager::kEndDelay + 0.05f);
    EXPECT_FALSE(m.isGameStarted) << "the minigame stops 0.1 s after the end";
    game.h->Step(0.5f);
    EXPECT_FALSE(game.MiniGamePanelOpen());
}

// The hook is held against each end for longer than the way there takes. Exact equality works
// because it rests on a limit; for a hook size of 0.1 the limits are 0.05 and 0.95.
TEST(FishingMinigame, TheHookCentreStaysHalfAHookSizeFromEitherEnd) {
    FishingTestGame game;
    FishingMinigame& m = game.Minigame();
    game.Fishing().StartFishingMiniGame();
    game.h->HoldKey(FishingMinigame::kFishingKey, true);
    game.h->Step(6.0f);
    EXPECT_FLOAT_EQ(m.hookPosition, 1.0f - m.hookSize / 2.0f);
    // Nothing pushes the hook down: with the key released, gravity alone has to bring it to the
    // lower limit.
    game.h->HoldKey(FishingMinigame::kFishingKey, false);
    game.h->Step(6.0f);
    EXPECT_FLOAT_EQ(m.hookPosition, m.hookSize / 2.0f);
}

// Mouse, finger and key together count as one pointer and the trigger counts on its own, so a
// frame adds no pull, one or two. Each row is read from the velocity gained in a single frame.
TEST(FishingMinigame, ThePointerAndTheTriggerEachLiftAndTogetherLiftTwiceAsFast) {
    struct Case {
        const char* what;
        bool mouse, touch, key, trigger;
        int lifts;
    };
    const Case cases[] = {
        {"nothing", false, false, false, false, 0},
        {"mouse button", true, false, false, false, 1},
        {"finger", false, true, false, false, 1},
        {"fishing key", false, false, true, false, 1},
        {"right trigger", false, false, false, true, 1},
        {"mouse and trigger", true, false, false, true, 2},
        {"finger and trigger", false, true, false, true, 2},
        {"mouse and key: one pointer", true, false, true, false, 1},
    };
    FishingTestGame game;
    FishingMinigame& m = game.Minigame();
    InputSystem& input = Input(game);
    input.ConnectGamepad(0);
    game.Fishing().StartFishingMiniGame();
    // Read after the start and before the first pin, because PinFishAndHook sets the power to
    // zero.
    const float pull = m.hookPullPower;
    // With a pull of zero every row would expect zero and the table would prove nothing.
    ASSERT_GT(pull, 0.0f);
    for (const Case& c : cases) {
        // Pinning again clears the velocity left by the previous row, so what is measured below
        // belongs to this row's one frame. The pull power is then restored for it.
        PinFishAndHook(m, 0.5f, 0.5f);
        m.hookPullPower = pull;
        input.InjectMouseButton(MouseButton::Left, c.mouse);
        input.InjectTouch(7, {640, 360}, c.touch);
        game.h->HoldKey(FishingMinigame::kFishingKey, c.key);
        input.InjectGamepadButton(0, GamepadButton::RightTrigger, c.trigger);
        game.h->StepFrames(1);
        // A frame lasts 1/60 s, so one lift adds pull / 60 and two lifts add twice that. Gravity
        // is pinned to zero and takes nothing off.
        EXPECT_NEAR(m.hookPullVelocity, c.lifts * pull / 60.0f, 1e-6f) << c.what;
        // Everything is released and two frames pass, so that no row starts with an input still
        // held from the one before.
        input.InjectMouseButton(MouseButton::Left, false);
        input.InjectTouch(7, {640, 360}, false);
        game.h->HoldKey(FishingMinigame::kFishingKey, false);
        input.InjectGamepadButton(0, GamepadButton::RightTrigger, false);
        game.h->StepFrames(2);
    }
}

// Plays the same seeded game three times: once steering the hook to the fish, and twice without
// input, leaving by the close button or by Escape.
TEST(FishingMinigame, FollowingTheFishWithTheMouseWinsAndLettingGoDoesNot) {
    enum class Play { Follow, LetGoAndClickGiveUp, LetGoAndPressEscape };
    for (const Play play : {Play::Follow, Play::LetGoAndClickGiveUp, Play::LetGoAndPressEscape}) {
        SCOPED_TRACE(static_cast<int>(play));
        FishingTestGame game;
        // Seeded after the game is built, so that numbers drawn while it is set up do not shift
        // the sequence the fish gets.
        Random::Shared().Seed(20260601);
        FishingMinigame& m = game.Minigame();
        InputSystem& input = Input(game);
        const int xpBefore = XPManager::instance->currentXP;
        game.Fishing().StartFishingMiniGame();
        float played = 0.0f;
        // The 60 s limit is what ends the loop in the two rounds without input, since their game
        // never finishes by itself.
        while (!m.isFinished && played < 60.0f) {
            // The button is held only while the hook is below the fish and let go above it, so
            // pull and gravity take turns in keeping the hook close.
            input.InjectMouseButton(MouseButton::Left,
                                    play == Play::Follow && m.hookPosition < m.fishPosition);
            game.h->StepFrames(1);
            played += 1.0f / 60.0f;
        }
        input.InjectMouseButton(MouseButton::Left, false);
        if (play == Play::Follow) {
            EXPECT_TRUE(m.isFinished);
            EXPECT_GE(played, 12.0f) << "the bar takes at least 12 s of the fish in the zone";
            EXPECT_TRUE(game.LootPanelOpen());
            continue;
        }
        // No time limit and no losing condition: the fish just keeps getting away; giving up
        // ends the game with no roll, no catch and no experience.
        EXPECT_FALSE(m.isFinished);
        // Only a full bar is ruled out. The counter need not be zero, as the fish may pass the
        // hook lying at the bottom.
        EXPECT_LT(m.progressCounter, FishingMinigame::kMaxProgress);
        if (play == Play::LetGoAndClickGiveUp) {
            ASSERT_TRUE(game.h->Click("FishingMiniGameClose"));
        } else {
            game.h->PressKey(Key::Escape);
        }
        game.h->Step(0.5f);
        EXPECT_FALSE(m.isGameStarted);
        EXPECT_FALSE(game.MiniGamePanelOpen());
        EXPECT_FALSE(game.LootPanelOpen());
        EXPECT_FALSE(game.Fishing().lootGO.has_value());
        EXPECT_EQ(XPManager::instance->currentXP, xpBefore);
        const AudioSource* rope = SoundManager::instance->fishingRopeLastAudioSource.Get();
        // The source has to exist, or the silence checked next would say nothing about the rope.
        ASSERT_NE(rope, nullptr);
        EXPECT_FALSE(rope->IsPlaying()) << "the rope stops with the game";
    }
}

TEST(FishingMinigame, EachPlatformGetsItsOwnTuning) {
    FishingTestGame game;
    FishingMinigame& m = game.Minigame();
    // A reference, so the edits reach the values InitMinigameValues reads. PC and mobile get
    // different numbers in both fields, so a mix-up of the two would show.
    FishingMiniGameValuesSO& so = m.miniGameValuesSO;
    so.hookSizePC = 0.1f;
    so.hookSizeMobile = 0.3f;
    so.hookGravityPowerPC = 0.02f;
    so.hookGravityPowerMobile = 0.04f;
    struct Case {
        Platform platform;
        float hookSize, gravity;
    };
    // The order of the rows matters: the unknown platform changes nothing and is expected to keep
    // what the row before it set. Placed after the PC row it would have to expect 0.1 and 0.02.
    const Case cases[] = {
        {Platform::PC, 0.1f, 0.02f},
        {Platform::Android, 0.3f, 0.04f},
        {Platform::iOS, 0.3f, 0.04f},
        {static_cast<Platform>(9), 0.3f, 0.04f},  // unchanged from the iOS values before it
    };
    for (const Case& c : cases) {
        m.InitMinigameValues(c.platform);
        EXPECT_FLOAT_EQ(m.hookSize, c.hookSize) << static_cast<int>(c.platform);
        EXPECT_FLOAT_EQ(m.hookGravityPower, c.gravity) << static_cast<int>(c.platform);
    }
}
