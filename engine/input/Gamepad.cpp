/*
 * Gives a pad's buttons and sticks slots in the device state, then registers named controls that
 * compute their values from those slots. Direct polling reads the same slots through Current and
 * Previous, while the Write methods queue changes to them. Slots hold stick values before the dead
 * zone; it is applied on each read, so the named stick controls and the polling methods agree.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <string>

namespace engine {

Gamepad::Gamepad(std::string name, int backendId)
    : InputDevice(std::move(name), "Gamepad"), backendId_(backendId) {
    // Slots must exist before the controls below, which copy the slot numbers into their readers.
    for (int& slot : buttonSlot_) slot = AddSlot(InputSlotKind::Button);
    for (int& slot : stickSlot_) slot = AddSlot(InputSlotKind::Axis);

    auto slot = [this](GamepadButton b) { return buttonSlot_[static_cast<int>(b)]; };
    AddButtonControl("buttonSouth", slot(GamepadButton::South), {"PrimaryAction", "Submit"});
    AddButtonControl("buttonEast", slot(GamepadButton::East), {"Back", "Cancel"});
    AddButtonControl("buttonWest", slot(GamepadButton::West), {"SecondaryAction"});
    AddButtonControl("buttonNorth", slot(GamepadButton::North));
    AddButtonControl("leftShoulder", slot(GamepadButton::LeftShoulder));
    AddButtonControl("rightShoulder", slot(GamepadButton::RightShoulder));
    AddButtonControl("leftTrigger", slot(GamepadButton::LeftTrigger));
    AddButtonControl("rightTrigger", slot(GamepadButton::RightTrigger));
    AddButtonControl("start", slot(GamepadButton::Start), {"Menu"});
    AddButtonControl("select", slot(GamepadButton::Select));
    AddButtonControl("leftStickPress", slot(GamepadButton::LeftStickPress));
    AddButtonControl("rightStickPress", slot(GamepadButton::RightStickPress));

    const int up = slot(GamepadButton::DpadUp), down = slot(GamepadButton::DpadDown);
    const int left = slot(GamepadButton::DpadLeft), right = slot(GamepadButton::DpadRight);
    // The readers take the state as an argument and capture only slot numbers, so they work on
    // whichever state the caller passes. Opposite directions held together cancel to 0.
    auto dpadX = [left, right](const std::vector<float>& s) { return s[right] - s[left]; };
    auto dpadY = [up, down](const std::vector<float>& s) { return s[up] - s[down]; };
    AddControl("dpad", ControlType::Vector2, [dpadX, dpadY](const std::vector<float>& s) {
        return InputValue::Vector({dpadX(s), dpadY(s)});
    });
    AddButtonControl("dpad/up", up);
    AddButtonControl("dpad/down", down);
    AddButtonControl("dpad/left", left);
    AddButtonControl("dpad/right", right);
    AddControl("dpad/x", ControlType::Axis,
               [dpadX](const std::vector<float>& s) { return InputValue::Scalar(dpadX(s)); });
    AddControl("dpad/y", ControlType::Axis,
               [dpadY](const std::vector<float>& s) { return InputValue::Scalar(dpadY(s)); });

    // stickSlot_ holds x then y for the left stick, then the same for the right, so index 2 is the
    // right stick's x.
    AddStickControls("leftStick", stickSlot_[0]);
    AddStickControls("rightStick", stickSlot_[2]);
}

void Gamepad::AddStickControls(const std::string& name, int xSlot) {
    // Reads y from the slot just after x, so the two slots of a stick must stay adjacent.
    // Capturing this rather than the limits lets a later SetStickDeadZone call affect controls
    // already registered, but the readers must not outlive the pad.
    auto stick = [this, xSlot](const std::vector<float>& s) {
        return ApplyStickDeadZone({s[xSlot], s[xSlot + 1]});
    };
    AddControl(name, ControlType::Vector2,
               [stick](const std::vector<float>& s) { return InputValue::Vector(stick(s)); });
    // Each direction keeps its own half of the axis and reads 0 on the other half: a y of -0.8
    // after the dead zone gives down 0.8 and up 0.
    AddControl(name + "/up", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, stick(s).y));
    });
    AddControl(name + "/down", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, -stick(s).y));
    });
    AddControl(name + "/left", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, -stick(s).x));
    });
    AddControl(name + "/right", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, stick(s).x));
    });
    AddControl(name + "/x", ControlType::Axis,
               [stick](const std::vector<float>& s) { return InputValue::Scalar(stick(s).x); });
    AddControl(name + "/y", ControlType::Axis,
               [stick](const std::vector<float>& s) { return InputValue::Scalar(stick(s).y); });
}

bool Gamepad::IsPressed(GamepadButton button) const {
    return ButtonValue(button) >= kDefaultPressPoint;
}

bool Gamepad::WasPressedThisFrame(GamepadButton button) const {
    // Count is one past the last valid index of buttonSlot_, so it must be turned away before the
    // lookup.
    if (button == GamepadButton::Count) return false;
    const int s = buttonSlot_[static_cast<int>(button)];
    // A press is a crossing of the press point between the previous and current state, so an
    // analog trigger that stays above it counts once.
    return Current(s) >= kDefaultPressPoint && Previous(s) < kDefaultPressPoint;
}

bool Gamepad::WasReleasedThisFrame(GamepadButton button) const {
    if (button == GamepadButton::Count) return false;
    const int s = buttonSlot_[static_cast<int>(button)];
    return Current(s) < kDefaultPressPoint && Previous(s) >= kDefaultPressPoint;
}

float Gamepad::ButtonValue(GamepadButton button) const {
    if (button == GamepadButton::Count) return 0.0f;
    return Current(buttonSlot_[static_cast<int>(button)]);
}

Vec2 Gamepad::leftStick() const {
    return ApplyStickDeadZone({Current(stickSlot_[0]), Current(stickSlot_[1])});
}
Vec2 Gamepad::rightStick() const {
    return ApplyStickDeadZone({Current(stickSlot_[2]), Current(stickSlot_[3])});
}

Vec2 Gamepad::dpad() const {
    auto v = [this](GamepadButton b) { return Current(buttonSlot_[static_cast<int>(b)]); };
    // Subtracting opposite buttons gives right and up as positive, the same signs as the "dpad"
    // control.
    return {v(GamepadButton::DpadRight) - v(GamepadButton::DpadLeft),
            v(GamepadButton::DpadUp) - v(GamepadButton::DpadDown)};
}

float Gamepad::RawAxis(GamepadAxis axis) const {
    switch (axis) {
        case GamepadAxis::LeftX:
            return Current(stickSlot_[0]);
        case GamepadAxis::LeftY:
            return Current(stickSlot_[1]);
        case GamepadAxis::RightX:
            return Current(stickSlot_[2]);
        case GamepadAxis::RightY:
            return Current(stickSlot_[3]);
        case GamepadAxis::LeftTrigger:
            // Triggers have no axis slots of their own; their analog value lives in the button
            // slot.
            return ButtonValue(GamepadButton::LeftTrigger);
        case GamepadAxis::RightTrigger:
            return ButtonValue(GamepadButton::RightTrigger);
        case GamepadAxis::Count:
            break;
    }
    return 0.0f;
}

void Gamepad::SetStickDeadZone(float minimum, float maximum) {
    // Capping the minimum at 0.99 leaves room for a maximum at least 0.01 higher, so the divisor
    // in ApplyStickDeadZone cannot be 0. For example, limits of 1 and 0.5 become 0.99 and 1.
    deadZoneMin_ = std::clamp(minimum, 0.0f, 0.99f);
    deadZoneMax_ = std::clamp(maximum, deadZoneMin_ + 0.01f, 1.0f);
}

Vec2 Gamepad::ApplyStickDeadZone(Vec2 raw) const {
    const float length = raw.Length();
    // The second test matters when the minimum is 0: a centred stick would otherwise be divided by
    // its zero length.
    if (length < deadZoneMin_ || length <= 0.0f) return {};
    // With the default limits, a length of 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5, and a length
    // of 0.925 or more becomes 1. Starting from 0 at the inner edge avoids a jump as the stick
    // leaves the dead zone.
    const float scaled = (std::min(length, deadZoneMax_) - deadZoneMin_) / (deadZoneMax_ - deadZoneMin_);
    // Scaling the unit direction changes the length alone, so the stick's angle is kept.
    return raw / length * scaled;
}

void Gamepad::WriteButton(GamepadButton button, bool down) {
    if (button == GamepadButton::Count) return;
    QueueSet(buttonSlot_[static_cast<int>(button)], down ? 1.0f : 0.0f);
}

void Gamepad::WriteAxis(GamepadAxis axis, float value) {
    switch (axis) {
        case GamepadAxis::LeftX:
        case GamepadAxis::LeftY:
        case GamepadAxis::RightX:
        case GamepadAxis::RightY:
            // The cast relies on the first four GamepadAxis values having the same order as
            // stickSlot_.
            QueueSet(stickSlot_[static_cast<int>(axis)], std::clamp(value, -1.0f, 1.0f));
            break;
        case GamepadAxis::LeftTrigger:
            // Writes the slot WriteButton also uses, so whichever change is applied last decides
            // the trigger's value.
            QueueSet(buttonSlot_[static_cast<int>(GamepadButton::LeftTrigger)],
                     std::clamp(value, 0.0f, 1.0f));
            break;
        case GamepadAxis::RightTrigger:
            QueueSet(buttonSlot_[static_cast<int>(GamepadButton::RightTrigger)],
                     std::clamp(value, 0.0f, 1.0f));
            break;
        case GamepadAxis::Count:
            break;
    }
}

}  // namespace engine
