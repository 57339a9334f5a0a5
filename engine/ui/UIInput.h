#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// The primary pointer (mouse, first touch, or the gamepad's software mouse) for one frame.
struct PointerInput {
    Vec2 position;  // window pixels, origin top-left, y down
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vec2 scroll;         // wheel notches this frame; y > 0 is away from the user (scroll up)
    bool valid = false;  // false while there is no pointer (no mouse, no touch)
};

/// What the interface reads from the input devices each frame. The UI system is fed one of
/// these per frame (by the application from the input system, or directly by tests), so the
/// toolkit does not depend on a particular input backend.
struct UIInput {
    PointerInput pointer;
    /// UTF-8 typed this frame, in order, with a U+0008 (backspace) for each Backspace press or
    /// repeat where it came between the letters.
    std::string text;
    bool submit = false;  // Return (or the gamepad's Submit) pressed this frame
    bool cancel = false;  // Escape (or the gamepad's Cancel) pressed this frame
    /// One navigation step this frame (d-pad, stick, arrows): (-1, 0), (1, 0), (0, 1) up or
    /// (0, -1) down; zero for none.
    Vec2 navigate;
};

}  // namespace engine
