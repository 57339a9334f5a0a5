/*
 * Holds references to the group's toggles, passes over those that have gone empty, and switches
 * the others off through Toggle::SetIsOn when one reports itself on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : toggles_) {
        if (t.Get() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const ObjectRef<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Walks a copy, because SetIsOn runs listeners that may register or unregister toggles.
    // Switching a toggle off does not itself call back here.
    auto toggles = toggles_;
    for (auto& t : toggles) {
        if (Toggle* other = t.Get(); other && other != &toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const ObjectRef<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : toggles_) {
        if (t && t->IsOn()) on.push_back(t.Get());
    }
    return on;
}

}  // namespace engine
