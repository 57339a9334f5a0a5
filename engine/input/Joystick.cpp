/*
 * Lays out a joystick's axes, buttons and hat in one run of device slots and publishes them as
 * named controls. The constructor adds the slots and registers controls whose lambdas compute
 * their value from a slot vector. The Write methods queue changes to those same slots, and the
 * getters read them through Current. Controls and the stick getter share one dead-zone function,
 * so a binding and a direct read agree.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The dead zone is radial: it rescales the length and keeps the direction. Length 0.125 maps to 0
// and 0.925 or more maps to 1, so (0.525, 0) gives 0.4 / 0.8 = 0.5 along x, and a corner at (1, 1)
// comes out with length 1.
Vec2 StickDeadZone(Vec2 raw) {
    constexpr float kMin = 0.125f, kMax = 0.925f;
    const float length = raw.Length();
    if (length < kMin || length <= 0.0f) return {};
    return raw / length * ((std::min(length, kMax) - kMin) / (kMax - kMin));
}

}  // namespace

Joystick::Joystick(std::string name, int backendId)
    : InputDevice(std::move(name), "Joystick"), backendId_(backendId) {
    // Just the first index of each group is stored and the others are reached by offset, so the
    // slots of a group must be added back to back.
    axisSlot_ = AddSlot(InputSlotKind::Axis);
    for (int i = 1; i < kAxisCount; ++i) AddSlot(InputSlotKind::Axis);
    buttonSlot_ = AddSlot(InputSlotKind::Button);
    for (int i = 1; i < kButtonCount; ++i) AddSlot(InputSlotKind::Button);
    hatSlot_ = AddSlot(InputSlotKind::Button);
    for (int i = 1; i < 4; ++i) AddSlot(InputSlotKind::Button);

    // Copied to a local so that the lambdas capture a number instead of `this` and depend only on
    // the slot vector passed in.
    const int a = axisSlot_;
    auto stick = [a](const std::vector<float>& s) { return StickDeadZone({s[a], s[a + 1]}); };
    AddControl("stick", ControlType::Vector2,
               [stick](const std::vector<float>& s) { return InputValue::Vector(stick(s)); });
    // Each direction keeps its own half of the stick: at y = -0.5, up reads 0 and down reads 0.5.
    AddControl("stick/up", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, stick(s).y));
    });
    AddControl("stick/down", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, -stick(s).y));
    });
    AddControl("stick/left", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, -stick(s).x));
    });
    AddControl("stick/right", ControlType::Button, [stick](const std::vector<float>& s) {
        return InputValue::Button(std::max(0.0f, stick(s).x));
    });
    AddControl("stick/x", ControlType::Axis,
               [stick](const std::vector<float>& s) { return InputValue::Scalar(stick(s).x); });
    AddControl("stick/y", ControlType::Axis,
               [stick](const std::vector<float>& s) { return InputValue::Scalar(stick(s).y); });
    for (int i = 2; i < kAxisCount; ++i) {
        AddControl("axis" + std::to_string(i), ControlType::Axis,
                   [slot = a + i](const std::vector<float>& s) { return InputValue::Scalar(s[slot]); });
    }
    AddButtonControl("trigger", buttonSlot_, {"PrimaryTrigger"});
    // Names count from 1 but slots from 0, so "button1" reads the slot that WriteButton(0) sets,
    // the same one as "trigger".
    for (int i = 0; i < kButtonCount; ++i)
        AddButtonControl("button" + std::to_string(i + 1), buttonSlot_ + i);
    const int h = hatSlot_;
    AddControl("hat", ControlType::Vector2, [h](const std::vector<float>& s) {
        return InputValue::Vector({s[h + 3] - s[h + 2], s[h] - s[h + 1]});
    });
    AddButtonControl("hat/up", h);
    AddButtonControl("hat/down", h + 1);
    AddButtonControl("hat/left", h + 2);
    AddButtonControl("hat/right", h + 3);
}

Vec2 Joystick::stick() const {
    return StickDeadZone({Current(axisSlot_), Current(axisSlot_ + 1)});
}

// Skips the dead zone; an axis out of range reads as 0.
float Joystick::RawAxis(int axis) const {
    return axis >= 0 && axis < kAxisCount ? Current(axisSlot_ + axis) : 0.0f;
}

bool Joystick::IsPressed(int button) const {
    return button >= 0 && button < kButtonCount && Current(buttonSlot_ + button) >= kDefaultPressPoint;
}

Vec2 Joystick::hat() const {
    return {Current(hatSlot_ + 3) - Current(hatSlot_ + 2), Current(hatSlot_) - Current(hatSlot_ + 1)};
}

void Joystick::WriteAxis(int axis, float value) {
    if (axis < 0 || axis >= kAxisCount) return;
    QueueSet(axisSlot_ + axis, std::clamp(value, -1.0f, 1.0f));
}

void Joystick::WriteButton(int button, bool down) {
    if (button < 0 || button >= kButtonCount) return;
    QueueSet(buttonSlot_ + button, down ? 1.0f : 0.0f);
}

void Joystick::WriteHat(Vec2 direction) {
    // All four slots are written on every call so that a direction no longer held is cleared. Only
    // the signs count: (1, 1) sets up and right.
    QueueSet(hatSlot_, direction.y > 0.0f ? 1.0f : 0.0f);
    QueueSet(hatSlot_ + 1, direction.y < 0.0f ? 1.0f : 0.0f);
    QueueSet(hatSlot_ + 2, direction.x < 0.0f ? 1.0f : 0.0f);
    QueueSet(hatSlot_ + 3, direction.x > 0.0f ? 1.0f : 0.0f);
}

}  // namespace engine
