#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

/// A joystick or flight stick that is not a known gamepad. Controls: "stick" (axes 0 and 1 as
/// a 2D vector after the radial dead zone, +y up) with "stick/up|down|left|right|x|y",
/// "trigger" (button 1), "button1".."button16", "hat" (a 2D vector, +y up) with
/// "hat/up|down|left|right", and "axis2".."axis7" for the remaining axes.
class Joystick : public InputDevice {
public:
    static constexpr int kAxisCount = 8;
    static constexpr int kButtonCount = 16;

    Joystick(std::string name, int backendId);

    int backendId() const { return backendId_; }
    /// Axes 0 and 1 after the dead zone (0.125 to 0.925, as for gamepads).
    Vec2 stick() const;
    float RawAxis(int axis) const;
    /// `button` counts from 0 (button 0 is the trigger).
    bool IsPressed(int button) const;
    Vec2 hat() const;

    /// Queues an axis value, -1 to 1 (+y up for axis 1).
    void WriteAxis(int axis, float value);
    /// Queues a button change; `button` counts from 0.
    void WriteButton(int button, bool down);
    /// Queues the hat direction (components -1, 0 or 1, +y up).
    void WriteHat(Vec2 direction);

private:
    int backendId_;
    int axisSlot_ = 0;
    int buttonSlot_ = 0;
    int hatSlot_ = 0;  // up, down, left, right
};

}  // namespace engine
