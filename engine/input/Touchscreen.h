#pragma once

#include <vector>

#include "engine/input/InputDevice.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the touchscreen, as of the latest input update.
struct Touch {
    /// The platform's id for the finger, stable while it stays on the screen.
    int64_t fingerId = 0;
    /// Which of the screen's touch controls ("touch<N>") carries it.
    int touchIndex = 0;
    /// Window pixels, origin top-left.
    Vec2 position;
    /// Motion in the latest update, in pixels.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
};

/// A touchscreen with up to ten simultaneous touches. A new finger takes the lowest free touch
/// control. Controls: "touch0".."touch9" each with "/position" (window pixels), "/press" and
/// "/delta"; "position" and "press" follow the lowest finger that is down ("press" is any).
class Touchscreen : public InputDevice {
public:
    static constexpr int kMaxTouches = 10;

    explicit Touchscreen(std::string name = "Touchscreen");

    bool IsPointer() const override { return true; }

    /// Touches that are down or lifted in the latest update.
    int touchCount() const;
    /// The touch at `index` (0 <= index < touchCount()), in touch-control order.
    Touch GetTouch(int index) const;
    /// The first finger that is down, or lifted in the latest update; its index or -1.
    int PrimaryTouchIndex() const;
    Touch TouchAt(int touchIndex) const;
    bool IsTouchDown(int touchIndex) const;
    bool TouchWasPressedThisFrame(int touchIndex) const;
    bool TouchWasReleasedThisFrame(int touchIndex) const;
    /// The touch control that saw the latest finger event.
    int lastTouchIndex() const { return lastTouch_; }

    /// Queues a finger event: `down` true when it touches or moves, false when it lifts.
    void WriteTouch(int64_t fingerId, Vec2 windowPixels, bool down);

protected:
    ApplyResult Apply(const InputDeviceEvent& event) override;
    void OnBeginUpdate() override { blockedFingers_.clear(); }
    void OnReset() override;

private:
    int PressSlot(int i) const { return firstSlot_ + i * kSlotsPerTouch; }
    int PositionSlot(int i) const { return PressSlot(i) + 1; }
    int DeltaSlot(int i) const { return PressSlot(i) + 3; }
    bool IsFingerBlocked(int64_t finger) const;
    bool MoveTouch(int i, float x, float y);

    static constexpr int kSlotsPerTouch = 5;  // press, position x/y, delta x/y
    int firstSlot_ = 0;
    int64_t fingerOf_[kMaxTouches] = {};
    bool inUse_[kMaxTouches] = {};
    int lastTouch_ = 0;
    std::vector<int64_t> blockedFingers_;
};

}  // namespace engine
