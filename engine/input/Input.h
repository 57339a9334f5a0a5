#pragma once

#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Touchscreen.h"

namespace engine {

/// Direct polling of the current runtime's input, as of this frame's input update. "Down" and
/// "Up" mean pressed or released in this frame's update; a key pressed and released between two
/// frames reads as down this frame and up the next. While the interface has the input focus
/// (InputSystem::InterfaceHasFocus: typing, or stepping through a panel) every key reads as up
/// and the axes as 0: the keys type or step.
class Input {
public:
    /// Key held.
    static bool GetKey(Key key);
    /// Key went down this frame.
    static bool GetKeyDown(Key key);
    /// Key went up this frame.
    static bool GetKeyUp(Key key);
    /// Any key held.
    static bool anyKey();

    /// Real mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// The real mouse in window pixels, origin top-left.
    static Vec2 mousePosition();
    /// Wheel notches this frame, +y away from the user.
    static Vec2 mouseScrollDelta();

    /// "Horizontal" or "Vertical": -1, 0 or +1, with +1 right and up. Keys first: A/D and
    /// Left/Right, W/S and Up/Down (both keys of a pair cancel). When the keys give 0, the
    /// current gamepad's d-pad, then its left stick beyond the dead zone (the stick's direction
    /// in eight sectors, so a stick pushed mostly up does not also drift sideways), then a
    /// joystick's stick. An unknown axis name is logged once and reads 0.
    static float GetAxisRaw(std::string_view axis);
    /// The same as GetAxisRaw: movement is digital.
    static float GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

    /// Touches down or lifted this frame.
    static int touchCount();
    /// The touch at `index` (0 <= index < touchCount()).
    static Touch GetTouch(int index);

    /// Text typed this frame (UTF-8).
    static const std::string& inputString();
};

}  // namespace engine
