#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The pointer as the interface's event system sees it, from the most recently used pointer
/// device: the real mouse, the first touch, or the software mouse. Read it once per frame.
struct PointerState {
    /// Window pixels, origin top-left, y down.
    Vec2 position;
    /// Primary button (left mouse button, finger on the screen) held.
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    /// Scroll in the latest update, in wheel notches (+y away from the user).
    Vec2 scroll;
    /// False until some pointer device has been used (position is then meaningless).
    bool valid = false;
};

}  // namespace engine
