/*
 * Maps type names to control types and reduces a value of any type to one number, with AsFloat
 * relying on Magnitude for vectors and rotations.
 */
#include "engine/input/InputValue.h"

#include <strings.h>

#include <cmath>
#include <string>

namespace engine {

std::optional<ControlType> ControlTypeFromName(std::string_view name) {
    struct Entry {
        const char* name;
        ControlType type;
    };
    static constexpr Entry kTypes[] = {
        {"Button", ControlType::Button},         {"Axis", ControlType::Axis},
        {"Vector2", ControlType::Vector2},       {"Vector3", ControlType::Vector3},
        {"Quaternion", ControlType::Quaternion}, {"Integer", ControlType::Integer}};
    // strcasecmp needs a terminating null, which a string_view does not promise, hence the copy.
    std::string text(name);
    for (const Entry& e : kTypes) {
        if (strcasecmp(text.c_str(), e.name) == 0) return e.type;
    }
    return std::nullopt;
}

float InputValue::Magnitude() const {
    switch (type) {
        case ControlType::Button:
        case ControlType::Axis:
        case ControlType::Integer:
            return std::fabs(x);
        case ControlType::Vector2:
            return std::sqrt(x * x + y * y);
        case ControlType::Vector3:
            return std::sqrt(x * x + y * y + z * z);
        case ControlType::Quaternion:
            // Any non-zero quaternion counts as fully actuated, including the identity rotation,
            // whose w is 1.
            return IsZero() ? 0.0f : 1.0f;
    }
    return 0.0f;
}

float InputValue::AsFloat() const {
    switch (type) {
        case ControlType::Button:
        case ControlType::Axis:
        case ControlType::Integer:
            // Scalars keep their sign: -0.8 stays -0.8, where Magnitude gives 0.8.
            return x;
        default:
            return Magnitude();
    }
}

}  // namespace engine
