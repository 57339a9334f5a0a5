#pragma once

#include <string>

#include "engine/input/InputControl.h"
#include "engine/input/InputValue.h"

namespace engine {

class InputAction;

/// Where an action is in its cycle. Button: Waiting -> Started (actuated) -> Performed (press
/// point reached) -> back to Waiting with a canceled callback on release. Value: Started and
/// Performed on first actuation, Performed on every change, canceled on return to rest.
/// PassThrough: Performed on every change of any bound control.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What a started/performed/canceled callback receives. Valid only during the callback.
struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    InputValue value;
    /// The control that drove the action (for a composite, its most actuated part); may be empty.
    InputControlRef control;
    /// The control's path, e.g. "<Gamepad>/buttonEast"; empty without a control.
    std::string controlPath;

    /// The value as float, bool (pressed), Vec2, Vec3 or InputValue.
    template <typename T>
    T ReadValue() const {
        return ConvertInputValue<T>(value);
    }
    bool ReadValueAsButton() const { return value.AsButton(); }
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
};

}  // namespace engine
