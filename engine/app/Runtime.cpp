/*
 * Advances the game one frame at a time: the shared Time values first, then pending scene loads,
 * fixed steps, updates, sequences, late updates and deferred destroys, with the engine systems
 * called between them. Components are reached through per-phase lists that are rebuilt when the
 * scene hierarchy's version changes. Systems are owned by a map and called through a second list
 * sorted by their order.
 */
#include "engine/app/Runtime.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime() : scenes_(sequences_) {
    // Remembered so that a nested runtime hands back to the one it displaced. Time is static, so
    // the reset below restarts the clock for both.
    previous_ = current_;
    current_ = this;
    Time::Reset();
}

Runtime::~Runtime() {
    // Scenes go first: their components may still talk to systems while they are destroyed.
    scenes_.UnloadAll();
    orderedSystems_.clear();
    systems_.clear();
    if (current_ == this) current_ = previous_;
}

Runtime& Runtime::Current() {
    return *current_;
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    // The raw pointer stays valid after the move into the map, since only ownership changes hands.
    orderedSystems_.push_back(system.get());
    systems_.emplace(type, std::move(system));
    // A stable sort keeps systems of equal order in the order they were created.
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->Order() < b->Order(); });
}

void Runtime::ForEachComponent(ComponentPhase phase, void (Component::*call)()) {
    // The walk of the whole tree is repeated only when something in it changed.
    if (!collected_ || scenes_.HierarchyVersion() != collectedVersion_) {
        running_.clear();
        scenes_.CollectRunning(running_);
        collectedVersion_ = scenes_.HierarchyVersion();
        collected_ = true;
        fixedUpdating_.clear();
        updating_.clear();
        lateUpdating_.clear();
        for (Component* c : running_) {
            if (c->HasPhase(kFixedUpdatePhase)) fixedUpdating_.push_back(c);
            if (c->HasPhase(kUpdatePhase)) updating_.push_back(c);
            if (c->HasPhase(kLateUpdatePhase)) lateUpdating_.push_back(c);
        }
    }
    const std::vector<Component*>& list = phase == kFixedUpdatePhase ? fixedUpdating_
                                          : phase == kUpdatePhase    ? updating_
                                                                     : lateUpdating_;
    for (Component* c : list) {
        // Earlier calls this phase may have disabled or destroyed it (destruction is deferred).
        if (c->IsActiveAndEnabled()) (c->*call)();
    }
}

void Runtime::Step(float deltaTime) {
    Time::unscaledDeltaTime = deltaTime;
    Time::deltaTime = deltaTime * Time::timeScale;
    Time::unscaledTime += deltaTime;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    scenes_.ApplyPendingLoads();
    // Systems may be created while iterating (first use); iterate over a copy.
    auto systems = orderedSystems_;
    for (EngineSystem* s : systems) s->BeginFrame();
    scenes_.RunPendingStarts();

    // Game time is accumulated, so a timeScale of 0 runs no physics steps while Update still runs.
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    // With a fixed step of 0.02 s, a 0.05 s frame runs two steps and carries 0.01 s over. The tiny
    // tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        ForEachComponent(kFixedUpdatePhase, &Component::FixedUpdate);
        for (EngineSystem* s : orderedSystems_) s->FixedStep(Time::fixedDeltaTime);
    }
    // Time left over at the cap is dropped; carried over, it would make the following frames run
    // extra steps to catch up.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;

    ForEachComponent(kUpdatePhase, &Component::Update);
    sequences_.Step();
    // Copied again, so that systems created during the updates or sequences join this phase in the
    // same frame.
    systems = orderedSystems_;
    for (EngineSystem* s : systems) s->AfterSequences(Time::deltaTime);
    ForEachComponent(kLateUpdatePhase, &Component::LateUpdate);
    scenes_.FlushDestroyed();
    systems = orderedSystems_;
    for (EngineSystem* s : systems) s->EndFrame();
}

void Runtime::StepSeconds(float seconds, float frameTime) {
    // Rounds to the nearest whole frame, so a quotient of 59.99 still runs 60 frames; less than
    // half a frame runs none.
    int frames = static_cast<int>(seconds / frameTime + 0.5f);
    for (int i = 0; i < frames; ++i) Step(frameTime);
}

}  // namespace engine
