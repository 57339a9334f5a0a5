#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

class InputDevice;

/// One named control of a device ("w", "leftStick/up", "touch3/position"). A control reads its
/// value from the device's state slots; the same slots may feed several controls (the stick
/// and its four directions). Controls are made by their device and live as long as it does.
struct InputControl {
    /// The path below the device, components separated by '/'.
    std::string path;
    ControlType type = ControlType::Button;
    /// Roles the control plays ("Submit", "Cancel"), matched by "{Submit}" in a binding path.
    std::vector<std::string> usages;
    /// Computes the value from a state snapshot of the owning device.
    std::function<InputValue(const std::vector<float>& slots)> read;

    bool HasUsage(std::string_view usage) const;
};

/// A control together with its device, as binding resolution finds it.
struct InputControlRef {
    InputDevice* device = nullptr;
    const InputControl* control = nullptr;

    explicit operator bool() const { return device && control; }
    bool operator==(const InputControlRef&) const = default;

    /// The value as of the latest input update.
    InputValue ReadValue() const;
    /// The value as of the update before.
    InputValue ReadPreviousValue() const;
    float ReadFloat() const { return ReadValue().AsFloat(); }
    Vec2 ReadVec2() const { return ReadValue().AsVec2(); }
    bool IsPressed(float pressPoint = kDefaultPressPoint) const { return ReadValue().AsButton(pressPoint); }
    bool WasPressedThisFrame() const { return IsPressed() && !ReadPreviousValue().AsButton(); }
    bool WasReleasedThisFrame() const { return !IsPressed() && ReadPreviousValue().AsButton(); }
    /// The binding-style path of the control, e.g. "<Gamepad>/buttonEast".
    std::string Path() const;
};

}  // namespace engine
