#pragma once

#include <memory>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;

/// Behaviour attached to a scene object. The engine calls these in a fixed order:
///
/// - `Awake` once, when the component exists and its object is active in the hierarchy.
///   While a scene (or a template) is being built, Awake is held back until the whole tree
///   exists, so every object of a scene is awake before any of them starts, and Awake sees
///   every field its builder set. Manager singletons register here.
/// - `OnEnable` after Awake and whenever the component or its object becomes enabled again;
///   `OnDisable` when either is disabled or before destruction. Disabling stops the
///   component's timed sequences.
/// - `Start` once, at the beginning of the first frame in which the component is enabled,
///   before any of its FixedUpdate or Update calls.
/// - Per frame: `FixedUpdate` (each 50 Hz physics step, then the trigger and collision
///   callbacks), `Update`, then timed sequences and tweens advance, then `LateUpdate`.
/// - `OnDestroy` at the end of the frame in which the component or its object was destroyed.
///
/// Components created during a frame do not join that frame's remaining phases.
class Component : public SequenceOwner {
public:
    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    /// Trigger callbacks: `other` is the collider of the other object. Called in the fixed step.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    /// Called in the fixed step when two solid colliders start touching.
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    /// Enables or disables this component alone (OnEnable/OnDisable follow if its object is active).
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Start has run (engine systems deliver callbacks only to started components).
    bool HasStarted() const { return started_; }
    /// True when the component's class has its own version of that per-frame call.
    bool HasPhase(ComponentPhase phase) const { return (phases_ & phase) != 0; }

    /// Starts a timed sequence owned by this component. It runs at once up to its first wait,
    /// advances once per frame and stops when the component's object is disabled or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    /// Stops a sequence started by this component; it never resumes.
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    /// Shortcuts to the owner's component lookups.
    template <typename T>
    T* GetComponent() const;

    bool IsRunningSequences() const override { return IsActiveAndEnabled(); }
    LifeSlots::Id LifeId() const override { return life_; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend void Destroy(Component*);

    void CallAwakeIfNeeded();
    void SetEnabledState(bool on);

    SceneObject* owner_ = nullptr;
    LifeSlots::Id life_;
    uint32_t typeId_ = 0;  // the concrete class, set by AddComponent
    uint8_t phases_ = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase;  // the ones its class overrides
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyRequested_ = false;
};

/// Destroys a scene object (with its children and components) or one component at the end of
/// the current frame. Handles to it read as empty from then on.
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace engine
