/*
 * Knows the device layouts by name and checks binding paths against them. Rather than keeping a
 * separate table of controls, validation builds a temporary device of each layout the path can
 * mean and tries the path on its controls, so it follows whatever controls the device classes
 * define.
 */
#include "engine/input/InputLayouts.h"

#include <strings.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pen.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/XRController.h"

namespace engine {
namespace {

bool Same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

const std::vector<std::string>& InputLayouts::Names() {
    static const std::vector<std::string> kNames = {
        "Keyboard", "Mouse", "VirtualMouse", "Gamepad", "Joystick", "Touchscreen", "Pen", "XRController"};
    return kNames;
}

bool InputLayouts::IsKnown(std::string_view layout) {
    for (const std::string& name : Names()) {
        if (Same(name, layout)) return true;
    }
    return false;
}

// Every entry of Names() needs a branch here, since Validate uses the result without a null check.
// The returned device belongs to no input system and serves as a list of controls.
std::unique_ptr<InputDevice> InputLayouts::CreatePrototype(std::string_view layout) {
    if (Same(layout, "Keyboard")) return std::make_unique<Keyboard>();
    if (Same(layout, "Mouse")) return std::make_unique<Mouse>("Mouse", "Mouse");
    if (Same(layout, "VirtualMouse")) return std::make_unique<Mouse>("VirtualMouse", "VirtualMouse");
    if (Same(layout, "Gamepad")) return std::make_unique<Gamepad>("Gamepad", 0);
    if (Same(layout, "Joystick")) return std::make_unique<Joystick>("Joystick", 0);
    if (Same(layout, "Touchscreen")) return std::make_unique<Touchscreen>();
    if (Same(layout, "Pen")) return std::make_unique<Pen>();
    if (Same(layout, "XRController")) return std::make_unique<XRController>();
    return nullptr;
}

bool InputLayouts::Validate(const InputControlPath& path, std::string* problem) {
    // Checked first so that a misspelt layout is reported as such and not as a missing control.
    if (!path.layout.empty() && !IsKnown(path.layout)) {
        if (problem) *problem = "names an unknown device layout <" + path.layout + ">";
        return false;
    }
    for (const std::string& name : Names()) {
        if (!path.MatchesLayout(name)) continue;
        const std::unique_ptr<InputDevice> device = CreatePrototype(name);
        for (const InputControl& control : device->Controls()) {
            if (path.MatchesControl(control)) return true;
        }
    }
    // The text continues a sentence begun by the caller, for example "matches no control with the
    // usage {Submit} of <Pen>". On success `problem` is left untouched.
    if (problem) {
        const std::string what =
            path.usage.empty() ? "control" : "control with the usage {" + path.usage + "}";
        *problem = path.layout.empty() ? "matches no " + what + " of any device layout"
                                       : "matches no " + what + " of <" + path.layout + ">";
    }
    return false;
}

bool InputLayouts::Validate(std::string_view text, std::string* problem) {
    std::string error;
    // Syntax errors end here with Parse's own message; only a well-formed path is compared with
    // the layouts.
    const std::optional<InputControlPath> path = InputControlPath::Parse(text, &error);
    if (!path) {
        if (problem) *problem = error;
        return false;
    }
    return Validate(*path, problem);
}

}  // namespace engine
