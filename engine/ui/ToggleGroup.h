#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class Toggle;

/// Makes its toggles exclusive: turning one on turns the others off. Without
/// `allowSwitchOff`, clicking the toggle that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// Called by Toggle::SetGroup.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns every other toggle of the group off (notifying them).
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

private:
    std::vector<ObjectRef<Toggle>> toggles_;
};

}  // namespace engine
