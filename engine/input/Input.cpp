/*
 * Answers static polling calls from the devices of the current InputSystem, looked up anew on each
 * call. Key and axis queries first check whether the interface has the input focus; mouse, touch
 * and text queries do not. GetAxisRaw combines several devices by trying them in order and taking
 * the first that gives a direction.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// The stick reads as a direction in eight sectors: an axis counts once the direction is more
// than 22.5 degrees towards it.
constexpr float kSectorEdge = 0.38268343f;  // sin(22.5 degrees)

// Numbers outside 0 to 4 map to Count, the value that stands for no real button.
MouseButton ToMouseButton(int button) {
    switch (button) {
        case 0:
            return MouseButton::Left;
        case 1:
            return MouseButton::Right;
        case 2:
            return MouseButton::Middle;
        case 3:
            return MouseButton::Back;
        case 4:
            return MouseButton::Forward;
        default:
            return MouseButton::Count;
    }
}

float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

float StickAxis(Vec2 stick, bool horizontal) {
    const float length = stick.Length();
    if (length <= 0.0f) return 0.0f;
    const float component = (horizontal ? stick.x : stick.y) / length;
    return std::fabs(component) >= kSectorEdge ? Sign(component) : 0.0f;
}

}  // namespace

bool Input::GetKey(Key key) {
    InputSystem& input = InputSystem::Current();
    return !input.InterfaceHasFocus() && input.keyboard().IsPressed(key);
}
bool Input::GetKeyDown(Key key) {
    InputSystem& input = InputSystem::Current();
    return !input.InterfaceHasFocus() && input.keyboard().WasPressedThisFrame(key);
}
bool Input::GetKeyUp(Key key) {
    InputSystem& input = InputSystem::Current();
    return !input.InterfaceHasFocus() && input.keyboard().WasReleasedThisFrame(key);
}
bool Input::anyKey() {
    InputSystem& input = InputSystem::Current();
    return !input.InterfaceHasFocus() && input.keyboard().AnyKeyPressed();
}

// Mouse buttons keep reporting while the interface has focus, unlike the keys above.
bool Input::GetMouseButton(int button) {
    return InputSystem::Current().mouse().IsPressed(ToMouseButton(button));
}
bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Current().mouse().WasPressedThisFrame(ToMouseButton(button));
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Current().mouse().WasReleasedThisFrame(ToMouseButton(button));
}
Vec2 Input::mousePosition() {
    return InputSystem::Current().mouse().position();
}
Vec2 Input::mouseScrollDelta() {
    return InputSystem::Current().mouse().scroll();
}

float Input::GetAxisRaw(std::string_view axis) {
    InputSystem& input = InputSystem::Current();
    bool horizontal;
    if (axis == "Horizontal")
        horizontal = true;
    else if (axis == "Vertical")
        horizontal = false;
    else {
        // The name is checked before the focus, so a misspelt axis is reported even while the
        // interface has focus.
        input.ReportOnce("Input: unknown axis \"" + std::string(axis) +
                         "\" (expected Horizontal or Vertical)");
        return 0.0f;
    }
    if (input.InterfaceHasFocus()) return 0.0f;

    const Keyboard& keys = input.keyboard();
    float value = 0.0f;
    if (keys.added()) {
        const Key plusA = horizontal ? Key::D : Key::W, plusB = horizontal ? Key::RightArrow : Key::UpArrow;
        const Key minusA = horizontal ? Key::A : Key::S,
                  minusB = horizontal ? Key::LeftArrow : Key::DownArrow;
        // Both keys of one direction add a single step, so D and the right arrow together still
        // give 1.
        if (keys.IsPressed(plusA) || keys.IsPressed(plusB)) value += 1.0f;
        if (keys.IsPressed(minusA) || keys.IsPressed(minusB)) value -= 1.0f;
        // Opposite keys sum to 0 and do not return here, so a pad or joystick can still supply the
        // direction.
        if (value != 0.0f) return value;
    }
    if (const Gamepad* pad = input.CurrentGamepad()) {
        const Vec2 dpad = pad->dpad();
        value = Sign(horizontal ? dpad.x : dpad.y);
        if (value != 0.0f) return value;
        // The stick has already been through the dead zone, so slight drift has length 0 and gives
        // no direction.
        value = StickAxis(pad->leftStick(), horizontal);
        if (value != 0.0f) return value;
    }
    // Reached when there is no current gamepad, or when neither its d-pad nor its left stick gives
    // a direction on this axis.
    if (const Joystick* stick = input.CurrentJoystick()) return StickAxis(stick->stick(), horizontal);
    return 0.0f;
}

int Input::touchCount() {
    const Touchscreen* screen = InputSystem::Current().FindTouchscreen();
    return screen ? screen->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const Touchscreen* screen = InputSystem::Current().FindTouchscreen();
    // Without a touchscreen the result is a default Touch, matching a touchCount of 0.
    return screen ? screen->GetTouch(index) : Touch{};
}

const std::string& Input::inputString() {
    return InputSystem::Current().TextThisFrame();
}

}  // namespace engine
