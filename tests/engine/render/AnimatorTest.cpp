/*
 * Checks that an animator turns parameters and stepped time into the right state, frame, sprite
 * and clip events, and that its controller data loads or fails with a precise message. Most tests
 * set parameters, step by a fixed amount of time and then read the state back, so no clock is
 * involved. A parameter change takes effect at the next step, while Play acts at once. The last
 * animator test runs a whole runtime step instead, to pin the order of component updates, animator
 * and sprite renderer. The loading tests need no scene and call the controller's parser or loader
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// Reads the fixture again on each call. The tests below rely on its parameter order, defaults,
// thresholds and frame rates, so a change to hero.json can break numbers in many of them.
std::shared_ptr<const AnimatorController> Hero() {
    return AnimatorController::LoadFile(std::string(TEST_FIXTURES_DIR) + "/animators/hero.json");
}

/// An animator on an object of a fresh scene; stepped by hand with Step.
struct AnimatorFixture : ::testing::Test {
    // Members are initialised in declaration order and each one needs the one before it, so they
    // must not be reordered. GoogleTest builds a new fixture for each test, so no parameter,
    // trigger or state carries over.
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& hero = scene.CreateObject("Hero");
    Animator& animator = hero.AddComponent<Animator>(Hero());

    // Several short steps are not the same as one long step: transitions get a chance at each
    // step, and the step that enters a state leaves its time at 0.
    void StepTimes(int count, float seconds) {
        for (int i = 0; i < count; ++i) animator.Step(seconds);
    }
};

}  // namespace

TEST(AnimatorController, LoadsParametersStatesAndTransitions) {
    auto controller = Hero();
    // The fatal form stops the test before the fixed indices below could read past the end of the
    // list.
    ASSERT_EQ(controller->Parameters().size(), 7u);
    EXPECT_EQ(controller->Parameters()[2].type, AnimatorParameterType::Trigger);
    EXPECT_EQ(controller->Parameters()[4].defaultValue, 1.0f);
    EXPECT_EQ(controller->States()[controller->DefaultState()].name, "Idle");
    const AnimatorStateDef& walk = controller->States()[controller->FindState("Walk")];
    EXPECT_EQ(walk.clip.frames, (std::vector<std::string>{"hero_walk_0", "hero_walk_1", "hero_walk_2", "hero_walk_3"}));
    // 4 frames at 10 fps last 4 / 10 = 0.4 s.
    EXPECT_FLOAT_EQ(walk.clip.Length(), 0.4f);
    EXPECT_FALSE(controller->States()[controller->FindState("Attack")].clip.loop);
    ASSERT_EQ(controller->Transitions().size(), 9u);
    // A transition from "Any" has no source state, so it holds this marker in place of a state
    // index.
    EXPECT_EQ(controller->Transitions()[0].from, AnimatorController::kAnyState);
}

TEST_F(AnimatorFixture, FloatParameterMovesBetweenIdleAndWalk) {
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // A small positive speed must not start the walk: the fixture's threshold lies above 0.05, and
    // the tests that set 1.0 show that it lies below that.
    animator.SetFloat("speed", 0.05f);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetFloat("speed", 2.0f);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_EQ(animator.StateTime(), 0.0f);  // the new state starts at its beginning
    animator.SetFloat("speed", 0.0f);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, BoolFromAnyStateEntersOnceAndLeavesWhenCleared) {
    animator.SetBool("isDashing", true);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Dash");
    // While the bool stays true the "Any" transition must not restart the state every frame.
    StepTimes(3, 0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Dash");
    // The name alone could not reveal a restart, since Dash would still be current. The entering
    // step leaves the time at 0 and three more add 0.3, while a restart at each step would keep it
    // at 0.
    EXPECT_NEAR(animator.StateTime(), 0.3f, 1e-5f);
    animator.SetBool("isDashing", false);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, TriggerFiresOneTransitionAndIsConsumed) {
    // The weapon condition on this transition already holds through the parameter's default, so
    // the trigger alone is enough here.
    animator.SetTrigger("attack");
    EXPECT_TRUE(animator.IsTriggerSet("attack"));
    animator.Step(0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    EXPECT_FALSE(animator.IsTriggerSet("attack"));
    // The attack plays to its end and returns to Idle, and does not attack again.
    StepTimes(10, 0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // A trigger left set would start a second attack during these steps, so the state is checked
    // again after them.
    StepTimes(10, 0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, TriggerWaitsUntilATransitionUsesIt) {
    animator.SetBool("isDashing", true);
    animator.Step(0.1f);
    animator.SetTrigger("attack");  // Dash has no transition on "attack"
    StepTimes(3, 0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Dash");
    EXPECT_TRUE(animator.IsTriggerSet("attack"));
    animator.SetBool("isDashing", false);
    // Two steps are enough if each takes a single transition: Dash to Idle, then Idle to Attack.
    // Attack lasts 0.4 s, so it cannot have ended by the time it is checked.
    animator.Step(0.1f);  // back to Idle, where the pending trigger now fires
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    EXPECT_FALSE(animator.IsTriggerSet("attack"));
}

TEST_F(AnimatorFixture, EveryConditionMustHoldAndResetTriggerCancels) {
    animator.SetInt("weapon", 0);  // Idle -> Attack needs weapon != 0 as well as the trigger
    animator.SetTrigger("attack");
    StepTimes(2, 0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // The reset has to come before the weapon changes. With the trigger still pending, weapon 2
    // would complete the conditions and the next step would enter Attack.
    animator.ResetTrigger("attack");
    animator.SetInt("weapon", 2);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetInt("weapon"), 2);
}

TEST_F(AnimatorFixture, ExitTimeLeavesWhenTheClipEnds) {
    animator.Play("Attack");  // 4 frames at 10 fps: 0.4 s
    StepTimes(3, 0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    // After 0.3 s at 10 fps the frame is 3, the last of the four. The next step reaches 0.4 s, the
    // full clip length, and the exit is taken.
    EXPECT_EQ(animator.CurrentFrame(), 3);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, LoopingExitTimeBelowOneComesOncePerLoop) {
    // Spin: 1 s of clip at state speed 2; the exit moment is halfway through each loop.
    animator.Play("Spin");
    StepTimes(3, 0.1f);  // normalised 0.6: past this loop's exit moment while speed is low
    // Each 0.1 s step adds 0.1 * 2 / 1 = 0.2 to the normalised time, so three steps give 0.6.
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-4f);
    // The speed condition holds from here on, but the exit moment at 0.5 was passed between 0.4
    // and 0.6 and is not made up for. The state leaves when a step crosses 1.5, going from 1.4 to
    // 1.6.
    animator.SetFloat("speed", 6.0f);
    StepTimes(4, 0.1f);  // 0.8 .. 1.4: the next exit moment (1.5) is not reached yet
    EXPECT_EQ(animator.CurrentStateName(), "Spin");
    animator.Step(0.1f);  // 1.6
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, FramesAdvanceWithSteppedTimeAndLoop) {
    animator.SetFloat("speed", 1.0f);
    // A step of zero length still evaluates transitions, so Walk is entered with its time at 0 and
    // the totals below count from there.
    animator.Step(0.0f);
    ASSERT_EQ(animator.CurrentStateName(), "Walk");
    struct Case {
        float total;
        int frame;
    };
    // 10 fps, stepping 0.05 s: frame boundaries land on sums of steps.
    const Case cases[] = {{0.05f, 0}, {0.1f, 1}, {0.25f, 2}, {0.3f, 3}, {0.4f, 0}, {0.55f, 1}, {0.8f, 0}};
    float elapsed = 0.0f;
    for (const Case& c : cases) {
        // The cases continue from one another, so their totals must rise. The small margin stops a
        // rounded sum just short of the total from causing one step too many: from 0.1 to 0.25 it
        // takes exactly three.
        while (elapsed + 1e-4f < c.total) {
            animator.Step(0.05f);
            elapsed += 0.05f;
        }
        // Totals past 0.4 s wrap around: 0.55 s is 0.15 s into the second loop, which is frame 1.
        EXPECT_EQ(animator.CurrentFrame(), c.frame) << "at " << c.total << " s";
        EXPECT_EQ(animator.CurrentSpriteName(), "hero_walk_" + std::to_string(c.frame)) << "at " << c.total << " s";
    }
}

TEST(Animator, NonLoopingClipHoldsItsLastFrame) {
    Runtime runtime;
    // "parameters" is required even when empty, while "transitions" and "defaultState" may be left
    // out; the sole state then becomes the starting one. The second argument is just the name used
    // in error messages.
    auto controller = AnimatorController::Parse(
        R"({"parameters": [], "states": [{"name": "Open", "clip": {"frames": ["a", "b", "c"], "fps": 10, "loop": false}}]})",
        "door.json");
    SceneObject& door = runtime.Scenes().LoadSceneNow("Test").CreateObject("Door");
    Animator& animator = door.AddComponent<Animator>(controller);
    // Ten steps make 1 s against a clip of 0.3 s, so the time runs far past the end while the
    // frame stays on the last one.
    for (int i = 0; i < 10; ++i) animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentSpriteName(), "c");
    EXPECT_NEAR(animator.NormalizedTime(), 1.0f / 0.3f, 1e-3f);  // keeps counting past 1
}

TEST_F(AnimatorFixture, PlayJumpsAtOnceAndUnknownStateChangesNothing) {
    // The second argument is a normalised start: 0.5 of 0.4 s is 0.2 s, which is frame 2. The
    // sprite is right without a step.
    animator.Play("Walk", 0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_EQ(animator.CurrentSpriteName(), "hero_walk_2");

    std::vector<std::string> lines;
    Log::SetListener([&](LogLevel, const std::string& line) { lines.push_back(line); });
    animator.Play("Swim");
    // The listener writes to a local vector, so it is removed before the checks, where a failing
    // ASSERT would leave the test early.
    Log::SetListener(nullptr);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Swim"), std::string::npos);
}

TEST_F(AnimatorFixture, SpeedScalesClipTime) {
    animator.Play("Walk");
    // This is the controller's parameter, which keeps Walk from falling back to Idle. The member
    // set next is a separate value that scales time: 0.2 s at 0.5 counts as 0.1 s, so frame 1.
    animator.SetFloat("speed", 1.0f);
    animator.speed = 0.5f;
    animator.Step(0.2f);
    EXPECT_EQ(animator.CurrentFrame(), 1);
    // At zero speed even a 5 s step adds no clip time.
    animator.speed = 0.0f;
    animator.Step(5.0f);
    EXPECT_EQ(animator.CurrentFrame(), 1);
}

TEST_F(AnimatorFixture, ClipEventsFireOncePerPassedFrame) {
    int steps = 0;
    animator.AddEventListener("StepSound", [&] { ++steps; });
    animator.SetFloat("speed", 1.0f);
    animator.Step(0.0f);  // enter Walk
    // Each frame lasts two of these steps, so an event raised per step instead of per frame would
    // count 4 here. The second loop must add two more.
    StepTimes(8, 0.05f);  // one loop: frames 1 and 3 carry the event
    EXPECT_EQ(steps, 2);
    StepTimes(8, 0.05f);
    EXPECT_EQ(steps, 4);
}

TEST_F(AnimatorFixture, DirectionalStateFollowsTheFacingAndKeepsItWhenStill) {
    animator.Play("Look");
    EXPECT_EQ(animator.CurrentSpriteName(), "hero_down");  // lastMoveY defaults to -1
    // The larger component decides: 2.7 against 0.4 gives right, and further down 0.9 against -0.2
    // gives up.
    animator.SetFloat("lastMoveX", 2.7f);
    animator.SetFloat("lastMoveY", 0.4f);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentSpriteName(), "hero_right");
    // A zero vector points nowhere, so the last facing has to stay instead of falling back to a
    // default.
    animator.SetFloat("lastMoveX", 0.0f);
    animator.SetFloat("lastMoveY", 0.0f);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentSpriteName(), "hero_right");
    animator.SetFloat("lastMoveX", -0.2f);
    animator.SetFloat("lastMoveY", 0.9f);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentSpriteName(), "hero_up");
}

TEST_F(AnimatorFixture, WrongParameterNameOrTypeIsLoggedOnceAndIgnored) {
    std::vector<std::string> lines;
    Log::SetListener([&](LogLevel, const std::string& line) { lines.push_back(line); });
    animator.SetFloat("sped", 1.0f);
    animator.SetFloat("sped", 1.0f);
    // This name exists but has another type, so it gets a message of its own: three calls, two
    // lines. The value 1 must not set the trigger either.
    animator.SetFloat("attack", 1.0f);
    Log::SetListener(nullptr);
    EXPECT_FALSE(animator.IsTriggerSet("attack"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"sped\" does not exist"), std::string::npos);
    EXPECT_NE(lines[1].find("is a trigger, not a float"), std::string::npos);
}

namespace {

/// Sets the "speed" parameter in its Update, as a movement controller would.
class SpeedSetter : public Component {
public:
    float value = 0.0f;
    // Needs an Animator on the same object, since the lookup result is used directly.
    void Update() override { GetComponent<Animator>()->SetFloat("speed", value); }
};

}  // namespace

TEST(Animator, RuntimeStepShowsFramesOnTheSpriteRendererInTheSameFrame) {
    Runtime runtime;
    SpriteAtlas atlas;
    // One pixel is enough, because the checks compare which atlas sprite is shown and not its
    // contents.
    Image pixel(1, 1);
    for (const char* name : {"hero_idle_0", "hero_idle_1", "hero_walk_0", "hero_walk_1", "hero_dash"}) {
        atlas.Add(name, pixel);
    }
    runtime.System<RenderSystem>().SetAtlas(&atlas);
    SceneObject& hero = runtime.Scenes().LoadSceneNow("Test").CreateObject("Hero");
    SpriteRenderer& renderer = hero.AddComponent<SpriteRenderer>();
    Animator& animator = hero.AddComponent<Animator>(Hero());
    // Added after the animator on purpose of order: its Update must still count in the same frame,
    // so animators have to step after the updates and not in component order.
    SpeedSetter& setter = hero.AddComponent<SpeedSetter>();
    // Adding the animator already puts the default state's first frame on the renderer, before any
    // runtime step.
    EXPECT_EQ(renderer.sprite, atlas.Find("hero_idle_0"));

    setter.value = 1.0f;
    runtime.Step(0.1f);  // the parameter set in Update takes effect in this frame's animator step
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_EQ(renderer.sprite, atlas.Find("hero_walk_0"));
    runtime.Step(0.1f);
    EXPECT_EQ(renderer.sprite, atlas.Find("hero_walk_1"));
    EXPECT_FALSE(renderer.flipX);

    // The setter still writes speed 1 in each Update, so Dash is reached from a walking hero. The
    // flip comes with the state: off in Walk, on in Dash.
    animator.SetBool("isDashing", true);
    runtime.Step(0.1f);
    EXPECT_EQ(renderer.sprite, atlas.Find("hero_dash"));
    EXPECT_TRUE(renderer.flipX);

    hero.SetActive(false);  // an inactive animator is not stepped
    // If the animator were stepped, this would send Dash back to Idle, so staying in Dash proves
    // that the step was skipped.
    animator.SetBool("isDashing", false);
    runtime.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Dash");
}

TEST(AnimatorController, BadFilesNameTheFileThePathAndTheProblem) {
    // Valid pieces to paste into the cases, so that each text has one mistake and the expected
    // message cannot come from another. This one has no outer braces because the cases add their
    // own.
    const std::string ok = R"("parameters": [{"name": "go", "type": "bool"}, {"name": "n", "type": "int"}])";
    const std::string idle = R"({"name": "Idle", "clip": {"frames": ["a"], "fps": 5}})";
    struct Case {
        std::string text;
        std::string fragment;
    };
    // Most fragments start with the path to the bad value, with list positions counted from 0.
    // Text that is not valid JSON has no path and gives a position instead: the first case is 12
    // characters long, so the error is at column 13.
    const Case cases[] = {
        {"{\"states\": [", "line 1, column 13: invalid JSON"},
        {"[]", "/: expected an object, found array"},
        {"{" + ok + "}", "/: missing field \"states\""},
        {"{\"states\": [" + idle + "]}", "/: missing field \"parameters\""},
        {"{" + ok + ", \"states\": []}", "/states: a controller needs at least one state"},
        {"{" + ok + R"(, "states": [{"name": "Idle", "clip": {"frames": ["a"]}}]})", "/states/0/clip: missing field \"fps\""},
        {"{" + ok + R"(, "states": [{"name": "Idle", "clip": {"frames": ["a"], "fps": "5"}}]})",
         "/states/0/clip/fps: expected a number, found string"},
        {"{" + ok + R"(, "states": [{"name": "Idle", "clip": {"frames": [], "fps": 5}}]})", "needs at least one frame"},
        {"{" + ok + R"(, "states": [{"name": "Idle", "clip": {"frames": ["a"], "fps": 0}}]})",
         "/states/0/clip/fps: must be greater than 0"},
        {"{" + ok + R"(, "states": [{"name": "Idle", "clip": {"frames": ["a"], "fps": 5, "lop": true}}]})",
         "/states/0/clip/lop: unknown field"},
        {"{" + ok + ", \"states\": [" + idle + "," + idle + "]}", "/states/1/name: state \"Idle\" is defined twice"},
        {"{" + ok + ", \"states\": [" + idle + "], \"defaultState\": \"Run\"}", "/defaultState: unknown state \"Run\""},
        {R"({"parameters": [{"name": "go", "type": "double"}], "states": [)" + idle + "]}",
         "/parameters/0/type: unknown parameter type \"double\""},
        {"{" + ok + ", \"states\": [" + idle + R"(], "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": true}]})",
         "/transitions/0/to: unknown state \"Run\""},
        {"{" + ok + ", \"states\": [" + idle +
             R"(], "transitions": [{"from": "Any", "to": "Idle", "conditions": [{"parameter": "gone", "mode": "If"}]}]})",
         "/transitions/0/conditions/0/parameter: unknown parameter \"gone\""},
        {"{" + ok + ", \"states\": [" + idle +
             R"(], "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "go", "mode": "Greater", "threshold": 1}]}]})",
         "/transitions/0/conditions/0/mode: Greater needs a float or int parameter"},
        {"{" + ok + ", \"states\": [" + idle +
             R"(], "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "n", "mode": "Equals"}]}]})",
         "/transitions/0/conditions/0: missing field \"threshold\""},
        {"{" + ok + ", \"states\": [" + idle + R"(], "transitions": [{"from": "Idle", "to": "Idle"}]})",
         "/transitions/0: a transition needs conditions or an exit time"},
        {"{" + ok + R"(, "states": [{"name": "Idle", "clip": {"frames": ["a"], "fps": 5, "events": [{"frame": 1, "name": "x"}]}}]})",
         "/states/0/clip/events/0/frame: frame 1 is outside the clip's 1 frames"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::Parse(c.text, "animators/bad.json");
            // Reached when parsing succeeds. This failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const DataError& e) {
            std::string message = e.what();
            // Searching backwards from position 0 can match at the very start only, so this tests
            // that the message begins with the file name.
            EXPECT_EQ(message.rfind("animators/bad.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << "expected \"" << c.fragment << "\" in: " << message;
        }
    }
}

TEST(AnimatorController, MissingFileIsADataError) {
    // A file that cannot be opened gives the same error type as bad content, so a caller can
    // handle both with one catch.
    EXPECT_THROW(AnimatorController::LoadFile("/nonexistent/hero.json"), DataError);
}
