#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

/// Gamepad buttons by position: South is the bottom face button (A on Xbox, Cross on
/// PlayStation), East the right one. Triggers are buttons with an analog value.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Start,
    Select,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Analog gamepad inputs. Stick axes run from -1 to 1 with +x right and +y UP (the world's
/// convention, not the screen's); triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// A gamepad. Controls: "buttonSouth" (usage "Submit"), "buttonEast" (usage "Cancel"),
/// "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger",
/// "start", "select", "leftStickPress", "rightStickPress", "dpad" (a 2D vector) with
/// "dpad/up|down|left|right|x|y", "leftStick" and "rightStick" (2D vectors after the radial
/// dead zone) with "/up|down|left|right" (buttons, 0 to 1) and "/x|y".
class Gamepad : public InputDevice {
public:
    /// `backendId` is the platform's id for the pad (SDL's joystick instance id).
    Gamepad(std::string name, int backendId);

    int backendId() const { return backendId_; }

    bool IsPressed(GamepadButton button) const;
    bool WasPressedThisFrame(GamepadButton button) const;
    bool WasReleasedThisFrame(GamepadButton button) const;
    /// A button's value from 0 to 1 (analog for the triggers).
    float ButtonValue(GamepadButton button) const;
    /// The left stick after the radial dead zone: length 0 inside it, up to 1 at its outer edge.
    Vec2 leftStick() const;
    Vec2 rightStick() const;
    /// The d-pad as a vector of -1, 0 and 1 (+y up).
    Vec2 dpad() const;
    /// An axis as the pad reported it, before any dead zone.
    float RawAxis(GamepadAxis axis) const;

    /// Stick deflections below `minimum` read as 0, above `maximum` as full; between them the
    /// length is rescaled to 0..1. Defaults 0.125 and 0.925.
    void SetStickDeadZone(float minimum, float maximum);
    Vec2 ApplyStickDeadZone(Vec2 raw) const;

    /// Queues a button change (a trigger goes to 0 or 1).
    void WriteButton(GamepadButton button, bool down);
    /// Queues an axis value (clamped to its range).
    void WriteAxis(GamepadAxis axis, float value);

private:
    void AddStickControls(const std::string& name, int xSlot);
    int backendId_;
    int buttonSlot_[static_cast<int>(GamepadButton::Count)] = {};
    int stickSlot_[4] = {};  // left x, left y, right x, right y
    float deadZoneMin_ = 0.125f;
    float deadZoneMax_ = 0.925f;
};

}  // namespace engine
