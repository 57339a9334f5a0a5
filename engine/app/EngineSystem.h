#pragma once

namespace engine {

/// A part of the engine that takes part in the frame (physics, tweens, input, audio, drawing).
/// The runtime creates each system on first use and calls its phases in this frame order:
/// BeginFrame, (component FixedUpdate, FixedStep) per physics step, (component Update,
/// sequences) AfterSequences, (component LateUpdate, destroys) EndFrame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After the platform's events are read and pending scene loads applied, before Start calls.
    virtual void BeginFrame() {}
    /// Once per physics step, after every component's FixedUpdate; `step` in game seconds.
    virtual void FixedStep(float step) {}
    /// After Update and the timed sequences; `deltaTime` in game seconds.
    virtual void AfterSequences(float deltaTime) {}
    /// At the very end of the frame, after LateUpdate and deferred destroys.
    virtual void EndFrame() {}
    /// Order within each phase: lower runs first.
    virtual int Order() const { return 0; }
};

}  // namespace engine
