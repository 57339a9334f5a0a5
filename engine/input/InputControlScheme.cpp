/*
 * Answers which device layouts a control scheme needs or accepts by searching its device list,
 * ignoring case, and supplies a built-in set of schemes. Layouts are compared without angle
 * brackets.
 */
#include "engine/input/InputControlScheme.h"

#include <strings.h>

namespace engine {
namespace {

bool Same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool InputControlScheme::Requires(std::string_view layout) const {
    for (const DeviceRequirement& d : devices) {
        if (!d.optional && Same(d.layout, layout)) return true;
    }
    return false;
}

bool InputControlScheme::Supports(std::string_view layout) const {
    for (const DeviceRequirement& d : devices) {
        if (Same(d.layout, layout)) return true;
    }
    return false;
}

// Each entry is name, binding group, then devices, whose flag means optional rather than required.
// So the "Gamepad" scheme supports "VirtualMouse" but does not require it.
std::vector<InputControlScheme> InputControlScheme::Defaults() {
    return {
        {"Gamepad", "Gamepad", {{"Gamepad", false}, {"VirtualMouse", true}}},
        {"Joystick", "Joystick", {{"Joystick", false}}},
        {"Keyboard&Mouse", "Keyboard&Mouse", {{"Keyboard", false}, {"Mouse", false}}},
        {"Touch", "Touch", {{"Touchscreen", false}}},
        {"XR", "XR", {{"XRController", false}}},
    };
}

}  // namespace engine
