/*
 * Tests coroutine sequences that belong to a component: they start inside StartSequence, suspend
 * at waits for time, frames, conditions or other sequences, and resume as the runtime steps. The
 * Runner component supplies sequences that append a string to its steps list as they advance. The
 * tests drive the runtime in frames of 0.1 seconds and read that list, or ask the scheduler how
 * many sequences are still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;

    Sequence Intro() {
        steps.push_back("begin");
        co_await Wait(2.0f);
        steps.push_back("after 2s");
        co_await WaitFrames(1);
        steps.push_back("next frame");
    }
    Sequence Outer() {
        steps.push_back("outer");
        co_await Inner();
        steps.push_back("outer again");
    }
    Sequence Inner() {
        co_await Wait(1.0f);
        steps.push_back("inner");
    }
    Sequence Forever() {
        while (true) {
            co_await Wait(0.5f);
            steps.push_back("tick");
        }
    }
    // Takes a pointer because the handle is assigned only after StartSequence returns, while the
    // body already runs up to its first wait inside that call. Reading *self is therefore valid
    // only after that wait.
    Sequence StopsItself(SequenceHandle* self) {
        steps.push_back("first");
        co_await Wait(0.1f);
        StopSequence(*self);
        // The stop does not cut the body off in mid-statement; it runs on to this wait, suspends
        // there and is not resumed.
        co_await Wait(0.1f);
        steps.push_back("never");
    }
};

struct SequenceTest : ::testing::Test {
    Runtime runtime;
    Runner* runner = nullptr;
    void SetUp() override {
        Scene& scene = runtime.Scenes().LoadSceneNow("Test");
        runner = &scene.CreateObject("Runner").AddComponent<Runner>();
    }
    int Count(const std::string& step) const {
        return static_cast<int>(std::count(runner->steps.begin(), runner->steps.end(), step));
    }
};

}  // namespace

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWait) {
    runner->StartSequence(runner->Intro());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(SequenceTest, WaitsInGameSeconds) {
    runner->StartSequence(runner->Intro());
    // Game time gets to 1.9 seconds, just short of the wait. The next frame reaches 2.0, and
    // WaitFrames(1) then holds the following entry back for one more frame.
    runtime.StepSeconds(1.9f, 0.1f);
    EXPECT_EQ(Count("after 2s"), 0);
    runtime.Step(0.1f);
    EXPECT_EQ(Count("after 2s"), 1);
    EXPECT_EQ(Count("next frame"), 0);
    runtime.Step(0.1f);
    EXPECT_EQ(Count("next frame"), 1);
}

TEST_F(SequenceTest, TimeScaleStretchesGameSeconds) {
    // At half speed the 1 second wait takes 2 seconds of stepping: the first 1.5 give 0.75 game
    // seconds, and the other 0.5 bring it to 1.0.
    Time::timeScale = 0.5f;
    runner->StartSequence(runner->Inner());
    runtime.StepSeconds(1.5f, 0.1f);
    EXPECT_EQ(Count("inner"), 0);
    runtime.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(Count("inner"), 1);
}

TEST_F(SequenceTest, NestedSequenceRunsAsOneStep) {
    runner->StartSequence(runner->Outer());
    runtime.StepSeconds(0.9f, 0.1f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer"}));
    // Outer resumes in the same step in which Inner ends, so nesting costs no extra frame.
    runtime.Step(0.1f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer", "inner", "outer again"}));
}

TEST_F(SequenceTest, StopsWhenItsOwnerIsDisabled) {
    runner->StartSequence(runner->Forever());
    runtime.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(Count("tick"), 2);
    runner->sceneObject().SetActive(false);
    runner->sceneObject().SetActive(true);  // re-enabling does not bring it back
    runtime.StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(Count("tick"), 2);
    EXPECT_EQ(runtime.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, StopsWhenItsOwnerIsDestroyed) {
    runner->StartSequence(runner->Forever());
    Destroy(&runner->sceneObject());
    runtime.StepSeconds(2.0f, 0.1f);
    // Only the scheduler is asked here, because runner pointed at a component of the destroyed
    // object.
    EXPECT_EQ(runtime.Sequences().RunningCount(), 0u);
}

// The scheduler remembers which owners have sequences; an owner whose earlier sequences ended
// and were cleared away must still have its later ones stopped.
TEST_F(SequenceTest, StopsALaterSequenceOfAnOwnerWhoseEarlierOnesEnded) {
    runner->StartSequence(runner->Inner());
    SequenceHandle stopped = runner->StartSequence(runner->Forever());
    runner->StopSequence(stopped);
    // Inner ends at 1 second and Forever was stopped before its first tick, so the owner has
    // nothing running when the next sequence starts.
    runtime.StepSeconds(1.5f, 0.1f);
    ASSERT_EQ(Count("inner"), 1);
    ASSERT_EQ(runtime.Sequences().RunningCount(), 0u);
    runner->StartSequence(runner->Forever());
    runtime.StepSeconds(0.55f, 0.1f);
    runner->sceneObject().SetActive(false);
    runner->sceneObject().SetActive(true);
    // If the disable had missed the sequence, these 2 seconds would add four more ticks to the one
    // already counted.
    runtime.StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(Count("tick"), 1);
    EXPECT_EQ(runtime.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, StopByHandleLeavesTheOthersRunning) {
    SequenceHandle first = runner->StartSequence(runner->Forever());
    runner->StartSequence(runner->Intro());
    runner->StopSequence(first);
    // Forever would have ticked four times by now, at 0.5, 1.0, 1.5 and 2.0 seconds, had the stop
    // not reached it.
    runtime.StepSeconds(2.05f, 0.1f);
    EXPECT_EQ(Count("tick"), 0);
    EXPECT_EQ(Count("after 2s"), 1);
}

TEST_F(SequenceTest, ASequenceCanStopItself) {
    SequenceHandle handle;
    handle = runner->StartSequence(runner->StopsItself(&handle));
    runtime.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(Count("first"), 1);
    EXPECT_EQ(Count("never"), 0);
    EXPECT_FALSE(runtime.Sequences().IsRunning(handle));
}

TEST_F(SequenceTest, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    // Data comes in as parameters rather than captures: a coroutine copies its parameters into its
    // own frame, while captures stay in the lambda object and would dangle if that went away
    // first.
    auto waiter = [](Runner* r, bool* flag) -> Sequence {
        co_await WaitUntil([flag] { return *flag; });
        r->steps.push_back("ready");
    };
    runner->StartSequence(waiter(runner, &ready));
    runtime.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(Count("ready"), 0);
    ready = true;
    runtime.Step(0.1f);
    EXPECT_EQ(Count("ready"), 1);
}

TEST_F(SequenceTest, SeveralRunAtOnceAndInterleaveAtTheirWaits) {
    runner->StartSequence(runner->Forever());
    runner->StartSequence(runner->Inner());
    runtime.StepSeconds(1.0f, 0.1f);
    // The second tick and Inner's end both fall due at 1.0 seconds; within that frame the sequence
    // started first also resumes first.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"tick", "tick", "inner"}));
}
