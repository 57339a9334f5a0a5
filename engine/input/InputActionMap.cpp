/*
 * Owns a group of actions and passes enabling, disabling and mask changes on to them in the order
 * they were added. The map stores no enabled flag: its state is worked out from the actions on
 * request, so an empty map counts as disabled.
 */
#include "engine/input/InputActionMap.h"

#include "engine/core/Log.h"

namespace engine {

InputActionMap::InputActionMap(std::string name) : name_(std::move(name)) {}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type,
                                       std::string expectedControlType, bool initialStateCheck) {
    // Must run before `name` is moved below. On a duplicate, the type, control type and state
    // check passed in are dropped and the existing action keeps its own.
    if (InputAction* existing = FindAction(name)) {
        Log::Error("Input: action map \"{}\" already has an action \"{}\"", name_, name);
        return *existing;
    }
    auto action = std::make_unique<InputAction>(std::move(name), type, std::move(expectedControlType),
                                                initialStateCheck);
    action->map_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_) {
        if (a->name() == name) return a.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    for (const auto& a : actions_) {
        if (a->enabled()) return true;
    }
    return false;
}

void InputActionMap::SetBindingMask(std::optional<std::string> groups) {
    bindingMask_ = std::move(groups);
    MarkDirty();
}

void InputActionMap::MarkDirty() {
    for (const auto& a : actions_) a->MarkDirty();
}

}  // namespace engine
