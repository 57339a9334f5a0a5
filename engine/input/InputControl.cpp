/*
 * Matches usages without regard to case and reads a control through its device; a reference
 * lacking either half gives a default value or an empty path.
 */
#include "engine/input/InputControl.h"

#include <strings.h>

#include "engine/input/InputDevice.h"

namespace engine {

bool InputControl::HasUsage(std::string_view usage) const {
    for (const std::string& u : usages) {
        // The sizes must agree first: strncasecmp looks at u.size() characters only, so "Submit"
        // would otherwise also match "SubmitAll".
        if (u.size() == usage.size() && strncasecmp(u.data(), usage.data(), u.size()) == 0) return true;
    }
    return false;
}

InputValue InputControlRef::ReadValue() const {
    return *this ? device->ReadValue(*control) : InputValue{};
}

InputValue InputControlRef::ReadPreviousValue() const {
    return *this ? device->ReadPreviousValue(*control) : InputValue{};
}

std::string InputControlRef::Path() const {
    if (!*this) return {};
    return "<" + device->layout() + ">/" + control->path;
}

}  // namespace engine
