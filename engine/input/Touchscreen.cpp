/*
 * Tracks up to kMaxTouches fingers, each in a block of slots that it holds from press to lift.
 * WriteTouch queues raw finger events, and Apply assigns a finger to a free block, moves it or
 * releases it. A press control changes at most once per update: an event that would change it
 * again is deferred and its finger blocked, so quick taps are not lost. The queries derive phases
 * from the current and previous press values.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>
#include <string>

namespace engine {

Touchscreen::Touchscreen(std::string name) : InputDevice(std::move(name), "Touchscreen") {
    for (int i = 0; i < kMaxTouches; ++i) {
        // Each touch gets five slots in a row: press, x, y, delta x, delta y. The stride
        // kSlotsPerTouch and the offsets used below must match this order.
        const int press = AddSlot(InputSlotKind::Button);
        if (i == 0) firstSlot_ = press;
        AddSlot(InputSlotKind::Position);
        AddSlot(InputSlotKind::Position);
        AddSlot(InputSlotKind::Accumulator);
        AddSlot(InputSlotKind::Accumulator);
    }
    for (int i = 0; i < kMaxTouches; ++i) {
        const std::string base = "touch" + std::to_string(i);
        const int p = PositionSlot(i), d = DeltaSlot(i);
        AddButtonControl(base + "/press", PressSlot(i));
        AddControl(base + "/position", ControlType::Vector2, [p](const std::vector<float>& s) {
            return InputValue::Vector({s[p], s[p + 1]});
        });
        AddControl(base + "/delta", ControlType::Vector2, [d](const std::vector<float>& s) {
            return InputValue::Vector({s[d], s[d + 1]});
        });
    }
    const int first = firstSlot_;
    // Returns the press slot of the lowest-numbered touch that is down, or of touch 0 when none
    // is. If touch 0 lifts while touch 1 stays down, "position" and "press" go over to touch 1.
    auto primary = [first](const std::vector<float>& s) {
        for (int i = 0; i < kMaxTouches; ++i) {
            if (s[first + i * kSlotsPerTouch] >= kDefaultPressPoint) return first + i * kSlotsPerTouch;
        }
        return first;
    };
    AddControl("position", ControlType::Vector2,
               [primary](const std::vector<float>& s) {
                   const int press = primary(s);
                   return InputValue::Vector({s[press + 1], s[press + 2]});
               },
               {"Point"});
    AddControl("press", ControlType::Button,
               [primary](const std::vector<float>& s) { return InputValue::Button(s[primary(s)]); });
}

bool Touchscreen::IsTouchDown(int i) const {
    return i >= 0 && i < kMaxTouches && Current(PressSlot(i)) >= kDefaultPressPoint;
}

bool Touchscreen::TouchWasPressedThisFrame(int i) const {
    // IsTouchDown comes first because it also checks the range, which keeps Previous from being
    // called with a bad index.
    return IsTouchDown(i) && Previous(PressSlot(i)) < kDefaultPressPoint;
}

bool Touchscreen::TouchWasReleasedThisFrame(int i) const {
    // Needs its own range check, since IsTouchDown is false for a bad index as well.
    return i >= 0 && i < kMaxTouches && !IsTouchDown(i) && Previous(PressSlot(i)) >= kDefaultPressPoint;
}

int Touchscreen::touchCount() const {
    int count = 0;
    for (int i = 0; i < kMaxTouches; ++i) {
        // Touches lifted in this update still count, so that a caller looping over GetTouch sees
        // their Ended phase.
        if (IsTouchDown(i) || TouchWasReleasedThisFrame(i)) ++count;
    }
    return count;
}

// `index` counts active touches, not touch numbers: with touches 1 and 3 active, GetTouch(1)
// returns touch 3. An index that is negative or too large gives a default Touch.
Touch Touchscreen::GetTouch(int index) const {
    for (int i = 0; i < kMaxTouches; ++i) {
        if (!IsTouchDown(i) && !TouchWasReleasedThisFrame(i)) continue;
        if (index-- == 0) return TouchAt(i);
    }
    return {};
}

// A held touch wins over one just lifted, even if the lifted one has a lower number; -1 means
// there is neither.
int Touchscreen::PrimaryTouchIndex() const {
    for (int i = 0; i < kMaxTouches; ++i) {
        if (IsTouchDown(i)) return i;
    }
    for (int i = 0; i < kMaxTouches; ++i) {
        if (TouchWasReleasedThisFrame(i)) return i;
    }
    return -1;
}

Touch Touchscreen::TouchAt(int i) const {
    Touch t;
    if (i < 0 || i >= kMaxTouches) return t;
    // Still correct for a touch that has ended, because lifting clears inUse_ but leaves fingerOf_
    // alone.
    t.fingerId = fingerOf_[i];
    t.touchIndex = i;
    t.position = {Current(PositionSlot(i)), Current(PositionSlot(i) + 1)};
    t.deltaPosition = {Current(DeltaSlot(i)), Current(DeltaSlot(i) + 1)};
    // The order matters: a touch that began or ended in this update may have moved too, and the
    // press or lift takes precedence.
    if (TouchWasPressedThisFrame(i))
        t.phase = TouchPhase::Began;
    else if (TouchWasReleasedThisFrame(i))
        t.phase = TouchPhase::Ended;
    else if (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

void Touchscreen::WriteTouch(int64_t fingerId, Vec2 windowPixels, bool down) {
    // No slot is given, since the touch a finger belongs to is only known when the event is
    // applied.
    Queue({.kind = InputDeviceEvent::Kind::Touch,
           .x = windowPixels.x,
           .y = windowPixels.y,
           .finger = fingerId,
           .down = down});
}

bool Touchscreen::IsFingerBlocked(int64_t finger) const {
    return std::find(blockedFingers_.begin(), blockedFingers_.end(), finger) != blockedFingers_.end();
}

bool Touchscreen::MoveTouch(int i, float x, float y) {
    const int p = PositionSlot(i), d = DeltaSlot(i);
    // The old position must be read before the writes. The differences add up, so several moves in
    // one update give their total motion.
    const float oldX = Current(p), oldY = Current(p + 1);
    bool used = WriteSlot(p, x);
    used |= WriteSlot(p + 1, y);
    WriteSlot(d, Current(d) + (x - oldX));
    WriteSlot(d + 1, Current(d + 1) + (y - oldY));
    return used;
}

InputDevice::ApplyResult Touchscreen::Apply(const InputDeviceEvent& e) {
    if (e.kind != InputDeviceEvent::Kind::Touch) return InputDevice::Apply(e);
    // Once one event of a finger is deferred, its later ones must wait as well; otherwise a lift
    // could be applied before its own press.
    if (IsFingerBlocked(e.finger)) return ApplyResult::Deferred;

    int touch = -1;
    for (int i = 0; i < kMaxTouches; ++i) {
        if (inUse_[i] && fingerOf_[i] == e.finger) touch = i;
    }
    if (e.down) {
        if (touch >= 0) lastTouch_ = touch;
        if (touch >= 0) return MoveTouch(touch, e.x, e.y) ? ApplyResult::Used : ApplyResult::Applied;
        // A touch control that changed in this update keeps its state until the next one, so a
        // new finger takes another, or waits.
        bool waitingSlot = false;
        for (int i = 0; i < kMaxTouches && touch < 0; ++i) {
            if (inUse_[i]) continue;
            if (SlotChangedEdge(PressSlot(i)))
                waitingSlot = true;
            else
                touch = i;
        }
        if (touch < 0) {
            if (!waitingSlot) return ApplyResult::Applied;  // ten fingers down already: ignore the eleventh
            // A touch is free but its press control already changed in this update, so the finger
            // waits instead of being dropped.
            blockedFingers_.push_back(e.finger);
            return ApplyResult::Deferred;
        }
        lastTouch_ = touch;
        inUse_[touch] = true;
        fingerOf_[touch] = e.finger;
        // Written directly and not through MoveTouch, so the jump from where the previous finger
        // left this touch does not show up as motion.
        WriteSlot(PositionSlot(touch), e.x);
        WriteSlot(PositionSlot(touch) + 1, e.y);
        WriteSlot(PressSlot(touch), 1.0f);
        return ApplyResult::Used;
    }
    // A lift from a finger that holds no touch, such as one ignored because all were taken, has
    // nothing to release.
    if (touch < 0) return ApplyResult::Applied;
    // The press happened in this same update. Releasing now would hide the tap from the queries,
    // so the lift waits.
    if (SlotChangedEdge(PressSlot(touch))) {
        blockedFingers_.push_back(e.finger);
        return ApplyResult::Deferred;
    }
    lastTouch_ = touch;
    // The lift may carry a new position, so its last motion is recorded before the press slot is
    // cleared.
    MoveTouch(touch, e.x, e.y);
    WriteSlot(PressSlot(touch), 0.0f);
    inUse_[touch] = false;
    return ApplyResult::Used;
}

void Touchscreen::OnReset() {
    // Forgets which finger holds which touch: a finger still on the screen is assigned afresh at
    // its next down event, and a lift arriving before that is ignored.
    std::fill(std::begin(inUse_), std::end(inUse_), false);
    blockedFingers_.clear();
}

}  // namespace engine
