#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

/// One running engine without any platform: the scenes, the timed sequences, the engine
/// systems, and the frame step. The Application wraps one with a platform; tests create one
/// directly and step simulated time. Only one runtime is current at a time (the newest).
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    SceneManager& Scenes() { return scenes_; }
    SequenceScheduler& Sequences() { return sequences_; }

    /// The system of type T, created on first use. T derives from EngineSystem and is
    /// default-constructible.
    template <typename T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddSystem(std::type_index(typeid(T)), std::move(created));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// Runs one frame of `deltaTime` real seconds (scaled by Time::timeScale for game time).
    void Step(float deltaTime);
    /// Runs frames of `frameTime` until `seconds` have passed (tests and headless runs).
    void StepSeconds(float seconds, float frameTime = 1.0f / 60.0f);

    /// Asks whoever drives this runtime to stop after the current frame: the Application's loop
    /// ends, a test reads QuitRequested. Game code calls `Runtime::Current().RequestQuit()`.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// At most this many physics steps run in one frame; a longer frame slows the simulation.
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void ForEachComponent(ComponentPhase phase, void (Component::*call)());

    static Runtime* current_;
    Runtime* previous_ = nullptr;

    SequenceScheduler sequences_;
    SceneManager scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> orderedSystems_;
    std::vector<Component*> running_;
    /// The running components whose class has its own FixedUpdate, Update, LateUpdate.
    std::vector<Component*> fixedUpdating_, updating_, lateUpdating_;
    uint64_t collectedVersion_ = 0;
    bool collected_ = false;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace engine
