#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControlPath.h"

namespace engine {

class InputDevice;

/// The device layouts the engine knows: "Keyboard", "Mouse", "VirtualMouse", "Gamepad",
/// "Joystick", "Touchscreen", and "Pen" and "XRController", which are known (bindings to them
/// are valid) but never present. Used to check binding paths before any device exists.
class InputLayouts {
public:
    static const std::vector<std::string>& Names();
    /// True for a known layout name (case-insensitive).
    static bool IsKnown(std::string_view layout);
    /// A detached device of the layout (for inspecting its controls), or nullptr if unknown.
    static std::unique_ptr<InputDevice> CreatePrototype(std::string_view layout);
    /// Checks that the path names a known layout and a control it has. Returns true if so;
    /// otherwise sets `problem` to what is wrong ("names an unknown device layout <Foo>").
    static bool Validate(const InputControlPath& path, std::string* problem);
    /// Parses and validates in one step.
    static bool Validate(std::string_view path, std::string* problem);
};

}  // namespace engine
