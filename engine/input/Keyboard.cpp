/*
 * Keeps two slots per key, one for the held state and one that adds up auto-repeats, and registers
 * a button control for each key plus "anyKey". The platform side queues changes through the Write
 * methods. The queries then compare a slot's current value with its previous one to tell held,
 * pressed and released apart.
 */
#include "engine/input/Keyboard.h"

#include <string>

namespace engine {

Keyboard::Keyboard(std::string name) : InputDevice(std::move(name), "Keyboard") {
    for (int i = 0; i < kKeyCount; ++i) {
        // State and repeat slots alternate, so key i's state lies at keySlot_[0] + 2 * i. The
        // "anyKey" control relies on this spacing.
        keySlot_[i] = AddSlot(InputSlotKind::Button);
        repeatSlot_[i] = AddSlot(InputSlotKind::Accumulator);
    }
    for (int i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        std::vector<std::string> usages;
        if (key == Key::Return || key == Key::NumpadEnter) usages = {"Submit"};
        if (key == Key::Escape) usages = {"Cancel", "Back"};
        keyControl_[i] = AddButtonControl(std::string(KeyControlName(key)), keySlot_[i], std::move(usages));
    }
    const int first = keySlot_[0];
    AddControl("anyKey", ControlType::Button, [first](const std::vector<float>& s) {
        float v = 0.0f;
        // Steps by two to pass over the repeat slots, which would otherwise count as held keys.
        for (int i = 0; i < kKeyCount; ++i) v = std::max(v, s[first + 2 * i]);
        return InputValue::Button(v);
    });
}

bool Keyboard::IsPressed(Key key) const {
    return Current(keySlot_[static_cast<int>(key)]) >= kDefaultPressPoint;
}

bool Keyboard::WasPressedThisFrame(Key key) const {
    const int s = keySlot_[static_cast<int>(key)];
    return Current(s) >= kDefaultPressPoint && Previous(s) < kDefaultPressPoint;
}

bool Keyboard::WasReleasedThisFrame(Key key) const {
    const int s = keySlot_[static_cast<int>(key)];
    return Current(s) < kDefaultPressPoint && Previous(s) >= kDefaultPressPoint;
}

// The first press counts too, so text editing can act on this one query.
bool Keyboard::WasRepeatedThisFrame(Key key) const {
    return WasPressedThisFrame(key) || Current(repeatSlot_[static_cast<int>(key)]) > 0.0f;
}

int Keyboard::PressCountThisFrame(Key key) const {
    // A press followed by two repeats in the same update gives 1 + 2 = 3.
    return (WasPressedThisFrame(key) ? 1 : 0) + static_cast<int>(Current(repeatSlot_[static_cast<int>(key)]));
}

bool Keyboard::AnyKeyPressed() const {
    for (int i = 0; i < kKeyCount; ++i) {
        if (Current(keySlot_[i]) >= kDefaultPressPoint) return true;
    }
    return false;
}

const InputControl& Keyboard::KeyControl(Key key) const {
    return Controls()[keyControl_[static_cast<int>(key)]];
}

void Keyboard::WriteKey(Key key, bool down) {
    if (key == Key::Count) return;
    QueueSet(keySlot_[static_cast<int>(key)], down ? 1.0f : 0.0f);
}

void Keyboard::WriteKeyRepeat(Key key) {
    if (key == Key::Count) return;
    // Added rather than set, so that several repeats in one update sum up instead of overwriting
    // each other.
    Queue({.kind = InputDeviceEvent::Kind::Add,
           .slot = repeatSlot_[static_cast<int>(key)],
           .count = 1,
           .x = 1.0f});
}

}  // namespace engine
