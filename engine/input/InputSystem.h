#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSignal.h"
#include "engine/input/Joystick.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PointerState.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class InputAction;
class PlayerInput;

/// The input devices of one runtime and their frame-by-frame state.
///
/// Events (from the platform backend, or injected by tests) are queued as they arrive and
/// applied together at the start of the next frame (BeginFrame), which then runs, in order:
/// control-scheme switching of PlayerInput components, the `afterUpdate` callbacks, any device
/// writes those callbacks made (applied in the same update), and the enabled actions with their
/// callbacks. Between two updates every read returns the same state, so all code in a frame
/// sees the same input.
///
/// No press is lost: a button that goes down and up again before one update is seen as held
/// and pressed this frame, then released in the next frame. (Any further changes of that button
/// wait one more frame each.) So GetKeyDown, "held" polling and Button actions all see it once.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    /// The input system of the current runtime (created on first use).
    static InputSystem& Current();

    int Order() const override { return -1000; }
    /// The input update: applies the queued events and evaluates actions. The runtime calls it
    /// at the start of each frame; tests without a runtime step may call it directly.
    void BeginFrame() override;
    /// Input updates so far (the first update is 1).
    uint64_t updateCount() const { return updateCount_; }

    // Event injection. Everything takes effect at the next BeginFrame.

    void InjectKey(Key key, bool down);
    /// The platform repeated a held key (text editing).
    void InjectKeyRepeat(Key key);
    /// The real mouse moved to this window position (pixels, origin top-left).
    void InjectMouseMove(Vec2 windowPixels);
    void InjectMouseButton(MouseButton button, bool down);
    /// Wheel notches, +y away from the user, +x to the right.
    void InjectScroll(Vec2 notches);
    /// Text typed (UTF-8), collected for TextThisFrame and EditsThisFrame.
    void InjectText(std::string_view utf8);
    /// Adds the gamepad with the platform id `gamepadId` (a reconnect re-adds the same device).
    Gamepad& ConnectGamepad(int gamepadId, std::string displayName = "");
    void DisconnectGamepad(int gamepadId);
    /// Events for a gamepad id never connected connect it first.
    void InjectGamepadButton(int gamepadId, GamepadButton button, bool down);
    /// Sticks -1..1 with +y up; triggers 0..1.
    void InjectGamepadAxis(int gamepadId, GamepadAxis axis, float value);
    Joystick& ConnectJoystick(int joystickId, std::string displayName = "");
    void DisconnectJoystick(int joystickId);
    void InjectJoystickAxis(int joystickId, int axis, float value);
    void InjectJoystickButton(int joystickId, int button, bool down);
    void InjectJoystickHat(int joystickId, Vec2 direction);
    /// A finger touched or moved (`down` true) or lifted (false), at window pixels. The
    /// touchscreen is added on first use.
    void InjectTouch(int64_t fingerId, Vec2 windowPixels, bool down);

    // Devices. They are owned by the system and valid until it is destroyed.

    Keyboard& keyboard() { return *keyboard_; }
    Mouse& mouse() { return *mouse_; }
    /// The touchscreen, added on first use.
    Touchscreen& touchscreen();
    /// The touchscreen if it was ever added and is still added, else nullptr.
    Touchscreen* FindTouchscreen() const;
    /// The connected gamepad with this platform id, or nullptr.
    Gamepad* FindGamepad(int gamepadId) const;
    /// The most recently used connected gamepad, else the first connected one, else nullptr.
    Gamepad* CurrentGamepad() const;
    std::vector<Gamepad*> Gamepads() const;
    Joystick* FindJoystick(int joystickId) const;
    Joystick* CurrentJoystick() const;
    /// Creates and adds a software mouse (layout "VirtualMouse") whose state the game writes.
    /// A name already taken gets a number appended.
    Mouse& AddVirtualMouse(std::string name = "VirtualMouse");
    /// Adds back a removed device (no effect if it is added).
    void AddDevice(InputDevice& device);
    /// Takes a device out of input: it matches no binding, its state returns to rest, and
    /// it stays valid for a later AddDevice.
    void RemoveDevice(InputDevice& device);
    /// The added device with this name ("Keyboard", "Gamepad", "VirtualMouse"), or nullptr.
    InputDevice* FindDevice(std::string_view name) const;
    /// The added devices, in the order they were added.
    const std::vector<InputDevice*>& Devices() const { return added_; }
    /// Changes whenever a device is added or removed.
    uint64_t deviceVersion() const { return deviceVersion_; }
    /// Devices used in the latest update, in the order of their last use.
    const std::vector<InputDevice*>& DevicesUsedThisFrame() const { return usedThisFrame_; }
    /// The device used most recently (any update), or nullptr.
    InputDevice* LastUsedDevice() const;

    // Control paths.

    /// The controls of added devices that the path names (restricted to `onlyDevices` if given).
    std::vector<InputControlRef> ResolveControls(
        const InputControlPath& path, const std::vector<InputDevice*>* onlyDevices = nullptr) const;
    /// Parses and resolves; a malformed or unknown path is logged once, naming it, and resolves
    /// to nothing.
    std::vector<InputControlRef> ResolveControls(std::string_view path) const;
    /// The value of the most actuated control the path names (zero if none).
    InputValue ReadValue(std::string_view path) const;

    /// The pointer summary for the interface.
    PointerState Pointer() const;
    /// Text typed since the previous update (UTF-8).
    const std::string& TextThisFrame() const { return textThisFrame_; }
    /// The code point that stands for one Backspace press or repeat in EditsThisFrame.
    static constexpr char kBackspaceEdit = '\b';
    /// What was typed since the previous update, in the order it came: the text, with one
    /// kBackspaceEdit for every Backspace press or repeat. Key presses wait for the update after
    /// an earlier change of the same key, and typed text does not; only this stream keeps fast
    /// typing and erasing in their true order.
    const std::string& EditsThisFrame() const { return editsThisFrame_; }

    /// While the interface has the input focus (a text field has the keyboard, or the player
    /// steps through a panel's controls with the d-pad or keys), game input waits: key polling
    /// (Input) reads every key as up and the movement axes as 0, and the actions of maps marked
    /// `pausedWhileInterfaceHasFocus` see no input. The interface sets it every frame.
    void SetInterfaceHasFocus(bool active) { interfaceHasFocus_ = active; }
    bool InterfaceHasFocus() const { return interfaceHasFocus_; }

    /// Raised inside each update, after device state and scheme switching, before actions.
    /// Device writes made here apply in this same update.
    InputSignal<> afterUpdate;
    /// Raised when a device is added (true) or removed (false).
    InputSignal<InputDevice&, bool> deviceChanged;

    /// Queues a device state change; devices call it from their Write methods.
    void Enqueue(const InputDeviceEvent& event) { queue_.push_back(event); }
    /// Logs an error once per distinct message (bad paths, unknown axis names).
    void ReportOnce(const std::string& message) const;

private:
    friend class InputAction;
    friend class PlayerInput;

    template <typename T, typename... Args>
    T& Create(Args&&... args);
    std::string UniqueName(const std::string& base) const;
    void ProcessQueue();
    void EvaluateActions();
    void NotifyPlayerInputs();
    void RegisterAction(InputAction* action);
    void UnregisterAction(InputAction* action);
    void RegisterPlayerInput(PlayerInput* player);
    void UnregisterPlayerInput(PlayerInput* player);
    Gamepad* GamepadById(int id) const;
    Joystick* JoystickById(int id) const;

    std::vector<std::unique_ptr<InputDevice>> devices_;  // every device ever created
    std::vector<InputDevice*> added_;
    Keyboard* keyboard_ = nullptr;
    Mouse* mouse_ = nullptr;
    Touchscreen* touchscreen_ = nullptr;
    int nextDeviceId_ = 1;
    uint64_t deviceVersion_ = 1;
    uint64_t updateCount_ = 0;
    uint64_t useSequence_ = 0;

    std::vector<InputDeviceEvent> queue_;
    std::vector<InputDevice*> usedThisFrame_;
    std::string pendingText_;
    std::string textThisFrame_;
    std::string pendingEdits_;
    std::string editsThisFrame_;

    bool interfaceHasFocus_ = false;

    std::vector<InputAction*> actions_;
    std::vector<PlayerInput*> players_;
    int iterating_ = 0;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
