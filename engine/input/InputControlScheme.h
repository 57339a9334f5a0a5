#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A control scheme: the devices a way of playing uses ("Keyboard&Mouse" needs a keyboard and a
/// mouse; "Gamepad" needs a gamepad and may use the software mouse). Its binding group (the
/// scheme's name unless set) is what bindings list in their groups.
struct InputControlScheme {
    struct DeviceRequirement {
        /// A layout name without brackets ("Gamepad").
        std::string layout;
        bool optional = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    const std::string& group() const { return bindingGroup.empty() ? name : bindingGroup; }
    /// True if a device of this layout is a required device of the scheme.
    bool Requires(std::string_view layout) const;
    /// True if a device of this layout is a required or optional device of the scheme.
    bool Supports(std::string_view layout) const;

    /// The schemes used when an action asset defines none: "Gamepad" (optional "VirtualMouse"),
    /// "Joystick", "Keyboard&Mouse", "Touch", "XR".
    static std::vector<InputControlScheme> Defaults();
};

}  // namespace engine
