#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {

/// The kind of value a control carries or an action expects.
enum class ControlType { Button, Axis, Vector2, Vector3, Quaternion, Integer };

/// Returns the control type for its data name ("Button", "Axis", "Vector2", "Vector3",
/// "Quaternion", "Integer", case-insensitive), or nothing for an unknown name.
std::optional<ControlType> ControlTypeFromName(std::string_view name);

/// The value of a control or an action. Buttons and axes keep their value in x (a button's
/// value is analog, 0 to 1: triggers and stick directions are buttons too), 2D vectors in x/y,
/// 3D vectors in x/y/z and rotations as a quaternion in x/y/z/w.
struct InputValue {
    ControlType type = ControlType::Axis;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr InputValue Scalar(float v, ControlType type = ControlType::Axis) {
        return {type, v, 0.0f, 0.0f, 0.0f};
    }
    static constexpr InputValue Button(float v) { return Scalar(v, ControlType::Button); }
    static constexpr InputValue Vector(Vec2 v) { return {ControlType::Vector2, v.x, v.y, 0.0f, 0.0f}; }

    /// How far the control is actuated: |x| for scalars, the length for vectors.
    float Magnitude() const;
    /// The scalar value; the length for vectors.
    float AsFloat() const;
    /// The 2D value; (x, 0) for scalars.
    Vec2 AsVec2() const { return {x, type == ControlType::Button || type == ControlType::Axis ? 0.0f : y}; }
    Vec3 AsVec3() const { return {x, y, z}; }
    /// Pressed: actuated at least to the press point.
    bool AsButton(float pressPoint = 0.5f) const { return Magnitude() >= pressPoint; }
    bool IsZero() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 0.0f; }
    bool operator==(const InputValue&) const = default;
};

/// Converts a value to what a caller reads: float, bool (pressed), Vec2, Vec3 or InputValue.
template <typename T>
T ConvertInputValue(const InputValue& value) {
    if constexpr (std::is_same_v<T, float>)
        return value.AsFloat();
    else if constexpr (std::is_same_v<T, bool>)
        return value.AsButton();
    else if constexpr (std::is_same_v<T, Vec2>)
        return value.AsVec2();
    else if constexpr (std::is_same_v<T, Vec3>)
        return value.AsVec3();
    else if constexpr (std::is_same_v<T, InputValue>)
        return value;
    else
        static_assert(std::is_same_v<T, float>, "read input values as float, bool, Vec2, Vec3 or InputValue");
}

/// The press point every button uses unless an action says otherwise.
inline constexpr float kDefaultPressPoint = 0.5f;
/// A pressed button counts as released once it falls below this fraction of its press point.
inline constexpr float kReleaseFraction = 0.75f;

}  // namespace engine
