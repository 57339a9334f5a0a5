/*
 * Checks when lifecycle calls reach components, and when destroyed objects are really gone. Most
 * tests attach a component that writes each call it gets into a journal, step the runtime, and
 * compare entries by position or number. Two kinds of timing are kept apart: switching an object
 * on or off brings its Awake, OnEnable or OnDisable at once, while Start, the per-frame calls,
 * destruction and ordinary scene loads wait for a step. A test must therefore step the runtime
 * before it looks for the latter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"

using namespace engine;

namespace {

/// Writes every lifecycle call it receives into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    // Held by reference, so several recorders can write into one list and their calls can be
    // compared in order.
    std::vector<std::string>& journal_;
    std::string label_;
};

// Gives the position of the first such entry, or -1 if the call never came. As -1 is smaller than
// any real position, an order check says something only when the earlier call is known to have
// happened.
int IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i] == entry) return static_cast<int>(i);
    }
    return -1;
}

int CountOf(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace

TEST(SceneLifecycle, EveryObjectAwakesBeforeAnyStarts) {
    // The journal outlives the runtime, whose teardown still writes OnDisable and OnDestroy.
    std::vector<std::string> journal;
    Runtime runtime;
    // The builder only adds the components; they are woken after it has returned and the scene is
    // complete.
    runtime.Scenes().RegisterScene("Island", [&](Scene& scene) {
        scene.CreateObject("A").AddComponent<Recorder>(journal, "A");
        SceneObject& b = scene.CreateObject("B");
        b.AddComponent<Recorder>(journal, "B");
        b.CreateChild("C").AddComponent<Recorder>(journal, "C");
        // Awake has not run yet while the scene is being built.
        EXPECT_TRUE(journal.empty());
    });
    runtime.Scenes().LoadSceneNow("Island");
    runtime.Step(0.016f);

    // If the last Awake comes before the first Start, each Awake comes before each Start, whatever
    // the order among the objects.
    int lastAwake =
        std::max({IndexOf(journal, "A.Awake"), IndexOf(journal, "B.Awake"), IndexOf(journal, "C.Awake")});
    int firstStart =
        std::min({IndexOf(journal, "A.Start"), IndexOf(journal, "B.Start"), IndexOf(journal, "C.Start")});
    // Rules out -1, which would let the next check pass although no Awake was written.
    ASSERT_GE(lastAwake, 0);
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(IndexOf(journal, "A.Start"), IndexOf(journal, "A.Update"));
    EXPECT_LT(IndexOf(journal, "A.Update"), IndexOf(journal, "A.LateUpdate"));
}

TEST(SceneLifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    // The journal outlives the runtime, whose teardown still writes OnDisable and OnDestroy.
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    scene.CreateObject("A").AddComponent<Recorder>(journal, "A");
    runtime.Step(0.016f);
    // The second frame shows that Start is not repeated while Update is.
    runtime.Step(0.016f);
    EXPECT_EQ(CountOf(journal, "A.Start"), 1);
    EXPECT_EQ(CountOf(journal, "A.Update"), 2);
    EXPECT_LT(IndexOf(journal, "A.Start"), IndexOf(journal, "A.Update"));
}

TEST(SceneLifecycle, InactiveObjectsGetNoUpdatesAndAwakeWhenActivated) {
    // The journal outlives the runtime, whose teardown still writes OnDisable and OnDestroy.
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& parent = scene.CreateObject("Parent");
    // The parent is switched off before the child exists, so the child has never been active and
    // its Awake is held back.
    parent.SetActive(false);
    parent.CreateChild("Child").AddComponent<Recorder>(journal, "Child");
    runtime.StepSeconds(0.1f);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Both calls come inside SetActive, before a frame runs; Start is not among them and waits for
    // the next step.
    EXPECT_EQ(journal, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
    runtime.Step(0.016f);
    EXPECT_EQ(CountOf(journal, "Child.Update"), 1);

    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "Child.OnDisable");
    runtime.StepSeconds(0.1f);
    EXPECT_EQ(CountOf(journal, "Child.Update"), 1);
    EXPECT_EQ(CountOf(journal, "Child.Awake"), 1);
}

TEST(SceneLifecycle, DisabledComponentGetsNoUpdate) {
    // The journal outlives the runtime, whose teardown still writes OnDisable and OnDestroy.
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    auto& recorder = scene.CreateObject("A").AddComponent<Recorder>(journal, "A");
    runtime.Step(0.016f);
    recorder.SetEnabled(false);
    runtime.StepSeconds(0.1f);
    EXPECT_EQ(CountOf(journal, "A.Update"), 1);
    EXPECT_EQ(CountOf(journal, "A.OnDisable"), 1);
}

TEST(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    // The journal outlives the runtime, whose teardown still writes OnDisable and OnDestroy.
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<Recorder>(journal, "D");
    // The handle can still be asked about the object after it is gone; the plain reference must
    // not be used after the step that destroys it.
    ObjectRef<SceneObject> handle(doomed);
    runtime.Step(0.016f);

    Destroy(&doomed);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_EQ(CountOf(journal, "D.OnDestroy"), 0);
    runtime.Step(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(CountOf(journal, "D.OnDestroy"), 1);
    EXPECT_LT(IndexOf(journal, "D.OnDisable"), IndexOf(journal, "D.OnDestroy"));
    EXPECT_EQ(runtime.Scenes().Find("Doomed"), nullptr);
}

TEST(SceneLifecycle, DestroyingAParentDestroysItsChildren) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& parent = scene.CreateObject("Parent");
    // Only the parent is passed to Destroy, so the child's handle reading empty shows that the
    // child went with it.
    ObjectRef<SceneObject> child(parent.CreateChild("Child"));
    Destroy(&parent);
    runtime.Step(0.016f);
    EXPECT_FALSE(child);
}

TEST(SceneLifecycle, HandlesReadEmptyAfterASceneReload) {
    Runtime runtime;
    // Counts the builder's runs: one for LoadSceneNow and one for the reload, which gives 2.
    int builds = 0;
    runtime.Scenes().RegisterScene("PlayerBase", [&](Scene& scene) {
        ++builds;
        scene.CreateObject("_Manager");
    });
    runtime.Scenes().LoadSceneNow("PlayerBase");
    ObjectRef<SceneObject> old(runtime.Scenes().Find("_Manager"));
    ASSERT_TRUE(old);

    runtime.Scenes().LoadScene("PlayerBase");
    EXPECT_TRUE(old);  // a load takes effect on the next frame
    runtime.Step(0.016f);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(old);
    // The reloaded scene has an object of the same name, but it is a new one. Old handles do not
    // move over to it, so it has to be looked up again.
    EXPECT_NE(runtime.Scenes().Find("_Manager"), nullptr);
}

TEST(SceneLifecycle, ComponentDestroyedAloneLeavesItsObject) {
    // The journal outlives the runtime, whose teardown still writes OnDisable and OnDestroy.
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& object = scene.CreateObject("A");
    auto& recorder = object.AddComponent<Recorder>(journal, "A");
    ObjectRef<Component> handle(&recorder);
    Destroy(&recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);  // no longer found once doomed
    runtime.Step(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.Components().size(), 0u);
    // Doomed before its first frame, the component is removed without having been updated.
    EXPECT_EQ(CountOf(journal, "A.Update"), 0);
}

TEST(SceneLifecycle, AComponentWaitingLongForItsStartStartsOnTheFrameItCanRun) {
    struct Case {
        const char* how;
        void (*hold)(SceneObject& object, Component& component);
        void (*release)(SceneObject& object, Component& component);
    };
    const Case cases[] = {
        {"disabled, then enabled", [](SceneObject&, Component& c) { c.SetEnabled(false); },
         [](SceneObject&, Component& c) { c.SetEnabled(true); }},
        {"its object deactivated, then activated", [](SceneObject& o, Component&) { o.SetActive(false); },
         [](SceneObject& o, Component&) { o.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case gets a fresh journal and runtime, so that the counts start at 0. The journal
        // is declared first because it must outlive the runtime.
        std::vector<std::string> journal;
        Runtime runtime;
        Scene& scene = runtime.Scenes().LoadSceneNow("Test");
        SceneObject& object = scene.CreateObject("A");
        auto& recorder = object.AddComponent<Recorder>(journal, "A");  // awake at once, not started
        c.hold(object, recorder);
        // For a full second of frames the component cannot run: its Start is held back, but must
        // not be forgotten.
        runtime.StepSeconds(1.0f);
        EXPECT_EQ(CountOf(journal, "A.Start"), 0);
        c.release(object, recorder);
        runtime.Step(0.016f);
        EXPECT_EQ(CountOf(journal, "A.Start"), 1);
        EXPECT_EQ(CountOf(journal, "A.Update"), 1);
        EXPECT_LT(IndexOf(journal, "A.Start"), IndexOf(journal, "A.Update"));
    }
}

TEST(SceneLifecycle, AComponentEnabledDuringUpdateGetsThatFramesLateUpdate) {
    /// Enables its target from Update on the frame it is told to.
    class Enabler : public Component {
    public:
        Component* target = nullptr;
        bool armed = false;
        void Update() override {
            if (armed && target) target->SetEnabled(true);
            // Disarms itself after one Update, so that only the frame under test enables the
            // target.
            armed = false;
        }
    };
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    auto& enabler = scene.CreateObject("First").AddComponent<Enabler>();
    auto& recorder = scene.CreateObject("Second").AddComponent<Recorder>(journal, "B");
    enabler.target = &recorder;
    runtime.Step(0.016f);  // both started
    recorder.SetEnabled(false);
    runtime.StepSeconds(0.1f);
    // Taken as a base, so that the check below counts only the frame in which the recorder is
    // enabled.
    const int lateBefore = CountOf(journal, "B.LateUpdate");
    enabler.armed = true;
    // LateUpdate runs after the updates, so a component enabled in the middle of them is still in
    // time for it. Its Update count stays at the 1 from the first step.
    runtime.Step(0.016f);
    EXPECT_EQ(CountOf(journal, "B.LateUpdate"), lateBefore + 1);
    EXPECT_EQ(CountOf(journal, "B.Update"), 1) << "its Update had passed when it was enabled";
}

namespace {

/// Counts its per-frame calls; a class derived from it without calls of its own still gets them.
class PhaseCounter : public Component {
public:
    int fixed = 0, updates = 0, late = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++late; }
};
class QuietPhaseCounter : public PhaseCounter {};
// Has a single per-frame call, so its phase set must hold that one flag and nothing else.
class OnlyLate : public Component {
public:
    int late = 0;
    void LateUpdate() override { ++late; }
};

}  // namespace

TEST(SceneLifecycle, PerFrameCallsReachClassesThatHaveThemHoweverTheyGotThem) {
    // The phases are worked out from the class at compile time, and calls inherited from a base
    // count as its own.
    static_assert(ComponentTypes::PhasesOf<QuietPhaseCounter>() ==
                  (kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase));
    static_assert(ComponentTypes::PhasesOf<OnlyLate>() == kLateUpdatePhase);
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    auto& derived = scene.CreateObject("A").AddComponent<QuietPhaseCounter>();
    auto& late = scene.CreateObject("B").AddComponent<OnlyLate>();
    // FixedUpdate has a clock of its own: 50 steps of 0.02 s fill the second, while the frames are
    // 1/60 s long, so the two counts differ.
    runtime.StepSeconds(1.0f);  // 60 frames, 50 physics steps
    EXPECT_EQ(derived.updates, 60);
    EXPECT_EQ(derived.late, 60);
    EXPECT_EQ(derived.fixed, 50);
    EXPECT_EQ(late.late, 60);
}
