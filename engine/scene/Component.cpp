/*
 * Drives a component's life from waking to queued destruction. CallAwakeIfNeeded runs Awake once
 * and queues the component for its start, then SetEnabledState delivers OnEnable or OnDisable when
 * the effective state changes. Sequences and destruction go through the scene's manager, so those
 * calls need an owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::Component() : life_(LifeSlots::Take()) {}

Component::~Component() {
    LifeSlots::Release(life_);
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->GetScene().Manager().NoteHierarchyChange();
    // Before Awake or under an inactive object only the flag changes; CallAwakeIfNeeded reads it
    // later.
    if (!owner_ || !owner_->ActiveInHierarchy() || !awoken_) return;
    SetEnabledState(enabled);
}

void Component::CallAwakeIfNeeded() {
    SceneManager& manager = owner_->GetScene().Manager();
    // While the manager is constructing, the component is only noted and Awake does not run here.
    if (manager.IsConstructing()) {
        manager.NoteNewComponent(*this);
        return;
    }
    if (!awoken_) {
        // Set before Awake so that a nested call cannot run it twice.
        awoken_ = true;
        Awake();
        manager.pendingStart_.emplace_back(this);
        manager.startsDue_ = true;
    }
    // Awake may have disabled this component or its object, or asked for its destruction.
    if (enabled_ && !destroyRequested_ && owner_->ActiveInHierarchy()) SetEnabledState(true);
}

void Component::SetEnabledState(bool on) {
    // Keeps OnEnable and OnDisable strictly alternating, however often the same state is
    // requested.
    if (on == enableCalled_) return;
    enableCalled_ = on;
    if (on) {
        // A component that waits for its Start may just have become able to run.
        owner_->GetScene().Manager().startsDue_ = true;
        OnEnable();
    } else {
        // Runs before OnDisable, so a sequence started inside OnDisable is not stopped by this
        // call.
        StopAllSequences();
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return owner_->GetScene().Manager().Sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    if (handle) owner_->GetScene().Manager().Sequences().Stop(handle);
}

void Component::StopAllSequences() {
    owner_->GetScene().Manager().Sequences().StopAllOwnedBy(*this);
}

void Destroy(SceneObject* object) {
    // Null and objects already marked for destruction are ignored; others are queued with the
    // manager.
    if (!object || object->destroyRequested_) return;
    object->GetScene().Manager().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->owner_->GetScene().Manager().QueueDestroy(*component);
}

}  // namespace engine
