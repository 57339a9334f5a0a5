#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

enum class MouseButton { Left, Right, Middle, Back, Forward, Count };

/// A mouse: the real one (layout "Mouse") or a software mouse whose state the game writes
/// (layout "VirtualMouse", see InputSystem::AddVirtualMouse). Positions are window pixels with
/// the origin at the top-left corner, y growing downwards; scroll is in wheel notches, +y away
/// from the user. Controls: "position", "position/x|y", "delta", "scroll", "scroll/x|y",
/// "leftButton" (also "press"), "rightButton", "middleButton", "backButton", "forwardButton".
class Mouse : public InputDevice {
public:
    Mouse(std::string name, std::string layout);

    bool IsPointer() const override { return true; }
    /// True for a software mouse.
    bool IsVirtual() const { return layout() == "VirtualMouse"; }

    /// Position as of the latest input update, in window pixels (origin top-left).
    Vec2 position() const;
    /// Motion in the latest update, in pixels.
    Vec2 delta() const;
    /// Scroll in the latest update, in notches.
    Vec2 scroll() const;
    bool IsPressed(MouseButton button) const;
    bool WasPressedThisFrame(MouseButton button) const;
    bool WasReleasedThisFrame(MouseButton button) const;

    /// Queues a move to this position; the motion since the previous position adds to delta.
    void MoveTo(Vec2 windowPixels);
    /// Queues an absolute position, leaving delta alone (a software mouse, a warp).
    void WritePosition(Vec2 windowPixels);
    /// Queues this update's motion delta, replacing what moves added.
    void WriteDelta(Vec2 pixels);
    /// Queues a button change.
    void WriteButton(MouseButton button, bool down);
    /// Queues scroll, added to the update's scroll.
    void WriteScroll(Vec2 notches);

protected:
    ApplyResult Apply(const InputDeviceEvent& event) override;

private:
    int positionSlot_ = 0;  // x, then y
    int deltaSlot_ = 0;
    int scrollSlot_ = 0;
    int buttonSlot_[static_cast<int>(MouseButton::Count)] = {};
};

}  // namespace engine
