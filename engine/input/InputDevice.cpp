/*
 * Holds a device's state as numbered slots and lets controls compute their values from them.
 * Writers only queue events; BeginUpdate then saves the old state and clears the per-update marks,
 * and Apply writes the events into the slots, reporting whether each was a use or has to wait.
 * Controls read the current or the previous snapshot through the same function, which is how
 * presses and releases are told apart from holds.
 */
#include "engine/input/InputDevice.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// A stick axis must pass this before it counts as use: resting sticks drift a little, and
// drift must not switch the player's control scheme to the gamepad.
constexpr float kAxisUseThreshold = 0.25f;

bool Pressed(float v) {
    return v >= kDefaultPressPoint;
}

}  // namespace

InputDevice::InputDevice(std::string name, std::string layout)
    : name_(std::move(name)), layout_(std::move(layout)) {}

const InputControl* InputDevice::FindControl(std::string_view path) const {
    for (const InputControl& c : controls_) {
        if (c.path.size() == path.size() && strncasecmp(c.path.data(), path.data(), path.size()) == 0)
            return &c;
    }
    return nullptr;
}

bool InputDevice::WasUsedThisFrame() const {
    // Both update numbers start at 0 and would compare equal on a device never used, hence the
    // first test.
    return lastUse_ != 0 && lastUseUpdate_ == currentUpdate_;
}

// The five vectors run in parallel, indexed by the returned slot number, so they must grow
// together. A two-value event needs its x and y slots added one after the other.
int InputDevice::AddSlot(InputSlotKind kind) {
    kinds_.push_back(kind);
    current_.push_back(0.0f);
    previous_.push_back(0.0f);
    edge_.push_back(0);
    blocked_.push_back(0);
    return static_cast<int>(kinds_.size()) - 1;
}

int InputDevice::AddControl(std::string path, ControlType type,
                            std::function<InputValue(const std::vector<float>&)> read,
                            std::vector<std::string> usages) {
    // Growing the vector can move the controls, so pointers from FindControl or held in an
    // InputControlRef do not survive a later AddControl.
    controls_.push_back({std::move(path), type, std::move(usages), std::move(read)});
    return static_cast<int>(controls_.size()) - 1;
}

int InputDevice::AddButtonControl(std::string path, int slot, std::vector<std::string> usages) {
    return AddControl(
        std::move(path), ControlType::Button,
        [slot](const std::vector<float>& s) { return InputValue::Button(s[slot]); }, std::move(usages));
}

void InputDevice::Queue(InputDeviceEvent event) {
    // A device without a system, such as a prototype made only to list its controls, drops its
    // events.
    if (!system_) return;
    event.device = this;
    system_->Enqueue(event);
}

void InputDevice::QueueSet(int slot, float value) {
    Queue({.kind = InputDeviceEvent::Kind::Set, .slot = slot, .count = 1, .x = value});
}

void InputDevice::QueueSet2(int slot, Vec2 value) {
    Queue({.kind = InputDeviceEvent::Kind::Set, .slot = slot, .count = 2, .x = value.x, .y = value.y});
}

void InputDevice::QueueAdd2(int slot, Vec2 value) {
    Queue({.kind = InputDeviceEvent::Kind::Add, .slot = slot, .count = 2, .x = value.x, .y = value.y});
}

bool InputDevice::WriteSlot(int slot, float value) {
    const float old = current_[slot];
    current_[slot] = value;
    switch (kinds_[slot]) {
        case InputSlotKind::Button:
            if (Pressed(old) != Pressed(value)) {
                edge_[slot] = 1;
                return true;
            }
            return false;
        case InputSlotKind::Axis:
            // Moving back towards the centre still counts while the stick is far enough out: 0.5
            // to 0.3 is a use, 0.3 to 0.1 is not.
            return value != old && std::fabs(value) >= kAxisUseThreshold;
        case InputSlotKind::Position:
            return value != old;
        case InputSlotKind::Accumulator:
            return value != old;
        case InputSlotKind::Silent:
            return false;
    }
    return false;
}

InputDevice::ApplyResult InputDevice::Apply(const InputDeviceEvent& e) {
    // Other kinds change nothing here; a subclass that queues them has to handle them in its
    // override.
    if (e.kind != InputDeviceEvent::Kind::Set && e.kind != InputDeviceEvent::Kind::Add)
        return ApplyResult::Applied;
    const float values[2] = {e.x, e.y};
    const int count = std::clamp(e.count, 1, 2);
    // The whole event is ignored if any of its slots is out of range: with 4 slots, a two-value
    // event at slot 3 would need slot 4.
    if (e.slot < 0 || e.slot + count > static_cast<int>(current_.size())) return ApplyResult::Applied;

    // A button that already went down (or up) in this update keeps its new state until the
    // next one, so a press and release inside one frame is seen as a press, then a release.
    bool defer = false;
    for (int k = 0; k < count; ++k) {
        const int s = e.slot + k;
        // Once a slot is blocked, everything later for it waits too, which keeps the order. For
        // press, release, press in one update, the first press applies, the release is deferred,
        // and the second press is deferred behind it.
        if (blocked_[s]) defer = true;
        if (e.kind == InputDeviceEvent::Kind::Set && kinds_[s] == InputSlotKind::Button && edge_[s] &&
            Pressed(current_[s]) != Pressed(values[k]))
            defer = true;
    }
    if (defer) {
        // A two-value event is deferred as a whole, so both of its slots are blocked and x and y
        // never come from different events.
        for (int k = 0; k < count; ++k) blocked_[e.slot + k] = 1;
        return ApplyResult::Deferred;
    }
    bool used = false;
    for (int k = 0; k < count; ++k) {
        const int s = e.slot + k;
        const float v = e.kind == InputDeviceEvent::Kind::Set ? values[k] : current_[s] + values[k];
        // `|=` always makes the call; a short-circuiting `||` would skip writing y once x had
        // counted as a use.
        used |= WriteSlot(s, v);
    }
    return used ? ApplyResult::Used : ApplyResult::Applied;
}

void InputDevice::BeginUpdate(uint64_t update) {
    currentUpdate_ = update;
    // Has to come before the accumulators are cleared, so that the previous snapshot keeps the
    // last update's total. Deltas of 3 and 4 read as 7 in their own update and as the previous
    // value in the next.
    previous_ = current_;
    for (size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i] == InputSlotKind::Accumulator) current_[i] = 0.0f;
    }
    std::fill(edge_.begin(), edge_.end(), uint8_t{0});
    std::fill(blocked_.begin(), blocked_.end(), uint8_t{0});
    // Runs after the marks are cleared, so edges or blocks set by a subclass here last for the
    // whole update.
    OnBeginUpdate();
}

void InputDevice::ResetState() {
    std::fill(current_.begin(), current_.end(), 0.0f);
    // Clearing the previous state as well keeps a button held at removal from showing up as a
    // release.
    std::fill(previous_.begin(), previous_.end(), 0.0f);
    std::fill(edge_.begin(), edge_.end(), uint8_t{0});
    std::fill(blocked_.begin(), blocked_.end(), uint8_t{0});
    OnReset();
}

}  // namespace engine
