#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off switch. A click flips it (within a group: turns it on and the others off);
/// `onValueChanged` reports each change. The optional `graphic` (a check mark) is shown
/// while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Shown while on, hidden while off (through its cross-fade alpha).
    ObjectRef<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool IsOn() const { return isOn_; }
    /// Sets the state; a change notifies `onValueChanged` and the group.
    void SetIsOn(bool on);
    /// Sets the state without notifying anyone (loading saved settings).
    void SetIsOnWithoutNotify(bool on);
    /// Joins a group (nullptr leaves it); a toggle that is on turns the group's others off.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Set(bool on, bool notify);
    void InternalToggle();
    void UpdateGraphic();

    bool isOn_ = false;
    ObjectRef<ToggleGroup> group_;
};

}  // namespace engine
