/*
 * Runs tweens through a real Runtime in fixed steps of 1/60 s, so a duration turns into an exact
 * number of frames: 0.5 s is 30 and 1 s is 60. Tests start a tween on an object or component of
 * the fixture's scene, step some frames, then read the property and the completion callback. They
 * cover timing, delay, loops, cancelling, destroyed targets, time scale and two tweens competing
 * for one property.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A stand-in for the interface's fade group: one opacity field.
class FadeGroup : public Component {
public:
    float alpha = 1.0f;
};

class TweenTest : public ::testing::Test {
protected:
    // Declared before the scene because members are initialised in order and the scene reference
    // comes out of this runtime.
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");

    // Steps one frame at a time, since a single large step would hide which frame a value or a
    // callback arrives on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }
};

TEST_F(TweenTest, MoveReachesItsTargetAfterExactlyItsDurationAndCompletesOnce) {
    SceneObject& alert = scene.CreateObject("Alert");
    alert.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    int completions = 0;
    Tween::MoveLocal(alert, {3.0f, -1.5f, 0.0f}, 1.0f).SetOnComplete([&] { ++completions; });

    // The steps of 30, 29 and 1 make up the 60 frames of one second: halfway, one frame short of
    // the end, then the end itself.
    Frames(30);
    EXPECT_NEAR(alert.transform().LocalPosition().x, 1.5f, 1e-4f);  // linear by default
    Frames(29);
    EXPECT_LT(alert.transform().LocalPosition().x, 3.0f);
    EXPECT_EQ(completions, 0);
    Frames(1);
    // Compared exactly, so the last step has to land on the target itself and not on a rounded
    // interpolation.
    EXPECT_EQ(alert.transform().LocalPosition(), Vec3(3.0f, -1.5f, 0.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(alert));
    Frames(60);
    EXPECT_EQ(completions, 1);
}

/// Starts a tween and a wait of the same length in the same frame, as the alerts do.
class TweenAndWait : public Component {
public:
    // -1 means the end has not been seen. The test asserts a frame of 0 or more first, otherwise
    // two ends that never came would compare as equal.
    int64_t tweenDoneFrame = -1;
    int64_t waitDoneFrame = -1;
    // Both clocks start within this one call, so any difference in the recorded frames comes from
    // how tweens and waits count time.
    void Start() override {
        Tween::MoveLocal(sceneObject(), {1.0f, 0.0f, 0.0f}, 0.5f).SetOnComplete([this] {
            tweenDoneFrame = Time::frameCount;
        });
        StartSequence(WaitThenNote());
    }
    Sequence WaitThenNote() {
        co_await Wait(0.5f);
        waitDoneFrame = Time::frameCount;
    }
};

TEST_F(TweenTest, TweenStartedInAFrameEndsWithAWaitOfTheSameLength) {
    auto& probe = scene.CreateObject("Probe").AddComponent<TweenAndWait>();
    Frames(60);
    ASSERT_GE(probe.tweenDoneFrame, 0);
    EXPECT_EQ(probe.tweenDoneFrame, probe.waitDoneFrame);
}

TEST_F(TweenTest, FromIsTheValueWhenTheTweenStartsAfterItsDelay) {
    SceneObject& button = scene.CreateObject("Button");
    // The delay and the move take 30 frames each. The first 15 frames are half the delay, so the
    // button has not moved.
    Tween::MoveY(button, 2.0f, 0.5f).SetDelay(0.5f);
    Frames(15);
    EXPECT_EQ(button.transform().Position().y, 0.0f);
    button.transform().SetPosition({0.0f, 1.0f, 0.0f});  // moved while the tween waits
    // 15 frames finish the delay and 15 more reach the middle of the move. From the new height 1
    // to 2 that is 1.5; a start value read when the tween was created would give 1.0.
    Frames(15 + 15);
    EXPECT_NEAR(button.transform().Position().y, 1.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(button.transform().Position().y, 2.0f);
}

TEST_F(TweenTest, EndlessPingPongGoesBackAndForth) {
    // The idle bob of a ready button: 0.1 units up over 1.5 s and back, without end.
    SceneObject& button = scene.CreateObject("Button");
    button.transform().SetPosition({4.0f, 1.0f, 0.0f});
    int completions = 0;
    Tween::MoveY(button, 1.1f, 1.5f).SetEase(Ease::InOutSine).SetLoopPingPong().SetOnComplete([&] {
        ++completions;
    });
    // Each leg is 90 frames, read at its middle and its end. Odd legs end at 1.1 and even ones
    // back at 1.0. InOutSine is 0.5 at half progress, hence 1.05 in both directions.
    for (int leg = 1; leg <= 20; ++leg) {
        Frames(45);
        EXPECT_NEAR(button.transform().Position().y, 1.05f, 1e-3f) << "leg " << leg;  // halfway
        Frames(45);
        float expected = leg % 2 == 1 ? 1.1f : 1.0f;
        EXPECT_NEAR(button.transform().Position().y, expected, 1e-3f) << "leg " << leg;
        EXPECT_EQ(button.transform().Position().x, 4.0f);
    }
    EXPECT_TRUE(Tween::IsTweening(button));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CountedPingPongEndsWhereItStarted) {
    SceneObject& object = scene.CreateObject("Object");
    int completions = 0;
    // The count is in round trips: 2 means four legs of 30 frames, 120 in total. After 90 frames
    // the third leg has just ended at the far side, and the callback waits for the fourth.
    Tween::MoveLocalX(object, 2.0f, 0.5f).SetLoopPingPong(2).SetOnComplete([&] { ++completions; });
    Frames(90);  // three legs
    EXPECT_NEAR(object.transform().LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    Frames(30);
    EXPECT_EQ(object.transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, PunchSwingsTowardItsTargetAndReturns) {
    SceneObject& button = scene.CreateObject("Button");
    Tween::Scale(button, {1.2f, 1.2f, 1.2f}, 0.5f).SetEase(Ease::Punch);
    float largest = 1.0f;
    // Samples the first 29 of the 30 frames, because the swing is over by the last one. The scale
    // peaks near 1.2, so 1.15 asks for at least three quarters of the swing to be visible at this
    // frame rate.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        largest = std::max(largest, button.transform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.15f);
    Frames(1);
    EXPECT_EQ(button.transform().LocalScale(), Vec3(1.0f, 1.0f, 1.0f));
}

TEST_F(TweenTest, CancelByIdStopsThatTweenOnly) {
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    bool aCompleted = false;
    int idA = Tween::MoveLocalX(a, 1.0f, 1.0f).SetOnComplete([&] { aCompleted = true; }).Id();
    int idB = Tween::MoveLocalX(b, 1.0f, 1.0f).Id();
    EXPECT_NE(idA, idB);
    Frames(30);
    EXPECT_TRUE(Tween::Cancel(idA));
    // A second cancel with the same id finds nothing and returns false.
    EXPECT_FALSE(Tween::Cancel(idA));
    // The object stays where the cancel left it, about halfway, and neither snaps to its target
    // nor goes back to its start.
    float stoppedAt = a.transform().LocalPosition().x;
    Frames(60);
    EXPECT_EQ(a.transform().LocalPosition().x, stoppedAt);
    EXPECT_FALSE(aCompleted);
    EXPECT_FALSE(Tween::IsTweening(idA));
    EXPECT_EQ(b.transform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, CancelByTargetStopsAllOfItsTweens) {
    SceneObject& button = scene.CreateObject("Button");
    SceneObject& other = scene.CreateObject("Other");
    float value = 0.0f;
    Tween::MoveY(button, 1.0f, 1.0f).SetLoopPingPong();
    // Still in its delay when the cancel comes at 0.25 s, yet it counts among the three, and the
    // scale stays at 1 afterwards.
    Tween::Scale(button, {2.0f, 2.0f, 2.0f}, 1.0f).SetDelay(0.5f);
    Tween::Value(button, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; });
    Tween::MoveY(other, 1.0f, 1.0f);
    Frames(15);
    EXPECT_EQ(Tween::Cancel(button), 3);
    EXPECT_FALSE(Tween::IsTweening(button));
    Vec3 held = button.transform().Position();
    float heldValue = value;
    Frames(60);
    EXPECT_EQ(button.transform().Position(), held);
    EXPECT_EQ(button.transform().LocalScale(), Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(value, heldValue);
    EXPECT_EQ(other.transform().Position().y, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetsTweenIsDroppedSilently) {
    SceneObject& text = scene.CreateObject("FloatingText");
    bool completed = false;
    float lastValue = -1.0f;
    Tween::MoveY(text, 0.7f, 1.0f).SetOnComplete([&] { completed = true; });
    Tween::Value(text, 1.0f, 0.0f, 1.0f, [&](float v) { lastValue = v; });
    Frames(20);
    Destroy(&text);
    Frames(1);
    // Read one frame after Destroy, so the comparison covers only the frames in which the target
    // is already gone.
    float valueWhenDestroyed = lastValue;
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(lastValue, valueWhenDestroyed);
    // An empty system shows that the tweens were removed and not just silenced.
    EXPECT_EQ(runtime.System<TweenSystem>().Count(), 0u);
}

TEST_F(TweenTest, AlphaTweenDrivesAFadeGroupAndStopsWithIt) {
    SceneObject& panel = scene.CreateObject("Panel");
    auto& group = panel.AddComponent<FadeGroup>();
    // Tied to the component and not to its object, which is why destroying the group alone ends
    // the second tween below.
    Tween::Alpha(group, 0.0f, 2.0f);
    Frames(60);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);  // started from its own 1
    Frames(60);
    EXPECT_EQ(group.alpha, 0.0f);

    // Set back to 1 so that the second fade has a distance to cover; it is cut off after 30 of its
    // 120 frames.
    group.alpha = 1.0f;
    Tween::Alpha(group, 0.0f, 2.0f);
    Frames(30);
    Destroy(&group);  // the component alone
    Frames(60);
    EXPECT_EQ(runtime.System<TweenSystem>().Count(), 0u);
}

TEST_F(TweenTest, IgnoringTimeScaleKeepsMovingWhilePaused) {
    SceneObject& menu = scene.CreateObject("Menu");
    SceneObject& world = scene.CreateObject("World");
    Tween::MoveLocalX(menu, 1.0f, 0.5f).SetIgnoreTimeScale();
    Tween::MoveLocalX(world, 1.0f, 0.5f);
    Time::timeScale = 0.0f;
    Frames(30);
    // Time::timeScale is global state, so it goes back to 1 before the test ends.
    Time::timeScale = 1.0f;
    EXPECT_EQ(menu.transform().LocalPosition().x, 1.0f);
    EXPECT_EQ(world.transform().LocalPosition().x, 0.0f);
}

TEST_F(TweenTest, LaterTweenOnTheSamePropertyWins) {
    SceneObject& object = scene.CreateObject("Object");
    Tween::MoveLocalX(object, 10.0f, 1.0f);
    // The tolerance below leaves room for this tween to read its start after the first one's
    // opening step: from 10/60 = 0.167 the halfway point is -4.917 instead of -5.
    Tween::MoveLocalX(object, -10.0f, 1.0f);
    Frames(30);
    // Halfway on the later tween's course (the earlier one alone would be at +5).
    EXPECT_NEAR(object.transform().LocalPosition().x, -5.0f, 0.1f);
    Frames(30);
    EXPECT_EQ(object.transform().LocalPosition().x, -10.0f);
}

}  // namespace
