/*
 * Turns queued device events into one input state per update and runs the code that reacts to it.
 * The Inject methods write to a device or to the pending text; BeginFrame then applies the queue,
 * notifies the players, raises afterUpdate, applies the queue again and evaluates the actions.
 * Devices stay in devices_ from creation until the system is destroyed, while added_ lists those
 * taking part in input, so a device can leave and return as the same object. Events that count as
 * use give their device a rising sequence number, which later picks the current gamepad, joystick
 * and pointer.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/PlayerInput.h"

namespace engine {

// The keyboard and mouse are created here, with ids 1 and 2, so keyboard_ and mouse_ can be
// dereferenced without a null check, even after either device is removed from input.
InputSystem::InputSystem() {
    keyboard_ = &Create<Keyboard>("Keyboard");
    mouse_ = &Create<Mouse>("Mouse", "Mouse");
}

InputSystem::~InputSystem() {
    for (InputAction* action : actions_) {
        if (action) action->Detach();
    }
    // Players may outlive the system, so their back pointer is cleared. Slots can be null because
    // unregistering during an iteration only blanks them.
    for (PlayerInput* player : players_) {
        if (player) player->system_ = nullptr;
    }
}

InputSystem& InputSystem::Current() {
    return Runtime::Current().System<InputSystem>();
}

template <typename T, typename... Args>
T& InputSystem::Create(Args&&... args) {
    auto device = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *device;
    // The id and owner must be set before AddDevice, which rejects a device whose system_ is not
    // this one. The reference stays valid when devices_ grows, since only the owning pointers
    // move.
    ref.deviceId_ = nextDeviceId_++;
    ref.system_ = this;
    devices_.push_back(std::move(device));
    AddDevice(ref);
    return ref;
}

// Checks every device ever created, not just the added ones, because a removed device keeps its
// name and may come back. With "Gamepad" and "Gamepad1" taken, the next name is "Gamepad2".
std::string InputSystem::UniqueName(const std::string& base) const {
    auto taken = [this](const std::string& name) {
        return std::any_of(devices_.begin(), devices_.end(),
                           [&](const auto& d) { return d->name() == name; });
    };
    if (!taken(base)) return base;
    for (int i = 1;; ++i) {
        std::string name = base + std::to_string(i);
        if (!taken(name)) return name;
    }
}

// ---- update --------------------------------------------------------------------------------

void InputSystem::BeginFrame() {
    ++updateCount_;
    // Every device starts the new update before any event is applied, including devices that are
    // currently removed.
    for (const auto& device : devices_) device->BeginUpdate(updateCount_);
    textThisFrame_ = std::move(pendingText_);
    // A moved-from string has unspecified contents, so it is cleared before new text is collected
    // in it.
    pendingText_.clear();
    editsThisFrame_ = std::move(pendingEdits_);
    pendingEdits_.clear();
    usedThisFrame_.clear();

    ProcessQueue();
    NotifyPlayerInputs();
    afterUpdate.Invoke();
    // Events deferred by the first pass are still in the queue and are offered to their devices
    // again here, ahead of the callbacks' writes. This must come before EvaluateActions for
    // actions to see those writes in the same update.
    ProcessQueue();  // what the callbacks wrote (the software mouse)
    EvaluateActions();
}

void InputSystem::ProcessQueue() {
    std::vector<InputDeviceEvent> events;
    // Taking the whole queue first lets code reached from Apply enqueue more events without
    // disturbing this loop; those wait for the next pass.
    events.swap(queue_);
    std::vector<InputDeviceEvent> waiting;
    for (const InputDeviceEvent& e : events) {
        if (!e.device->added()) continue;  // removed since: it stays at rest
        switch (e.device->Apply(e)) {
            case InputDevice::ApplyResult::Deferred:
                waiting.push_back(e);
                break;
            case InputDevice::ApplyResult::Used:
                // The device is checked again because it may have been removed while the event was
                // applied, and RemoveDevice has then already taken it out of usedThisFrame_.
                if (e.device->added()) {
                    e.device->lastUse_ = ++useSequence_;
                    e.device->lastUseUpdate_ = updateCount_;
                    // Erasing before appending keeps one entry per device, ordered by last use:
                    // pad, mouse, pad ends as mouse, pad.
                    std::erase(usedThisFrame_, e.device);
                    usedThisFrame_.push_back(e.device);
                }
                break;
            case InputDevice::ApplyResult::Applied:
                break;
        }
    }
    // Deferred events go first next time; anything queued meanwhile came after them.
    waiting.insert(waiting.end(), queue_.begin(), queue_.end());
    queue_.swap(waiting);
}

void InputSystem::NotifyPlayerInputs() {
    ++iterating_;
    // The count is fixed and slots are read by index because a player may register others, which
    // can reallocate the vector. Those appended now are first notified in the next update.
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i) {
        if (players_[i]) players_[i]->OnInputUpdate(*this);
    }
    // Only the outermost pass compacts, so indices stay stable in the passes around it. Blank
    // slots left in actions_ during this pass remain until EvaluateActions clears them.
    if (--iterating_ == 0) std::erase(players_, nullptr);
}

void InputSystem::EvaluateActions() {
    ++iterating_;
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
        if (actions_[i]) actions_[i]->Update(*this);
    }
    // Both lists are compacted, since action callbacks can unregister players as well as actions.
    if (--iterating_ == 0) {
        std::erase(actions_, nullptr);
        std::erase(players_, nullptr);
    }
}

void InputSystem::RegisterAction(InputAction* action) {
    // Registering twice has no effect. An action unregistered and registered again during a pass
    // gets a new slot at the end, because its old one is already null.
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

void InputSystem::UnregisterAction(InputAction* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return;
    // Erasing during a pass would shift later entries and make the loop skip one, so the slot is
    // blanked and removed when the pass ends.
    if (iterating_)
        *it = nullptr;
    else
        actions_.erase(it);
}

void InputSystem::RegisterPlayerInput(PlayerInput* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void InputSystem::UnregisterPlayerInput(PlayerInput* player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return;
    if (iterating_)
        *it = nullptr;
    else
        players_.erase(it);
}

// ---- injection -----------------------------------------------------------------------------

void InputSystem::InjectKey(Key key, bool down) {
    // Only the press adds an edit mark, not the release. A press followed by three repeats gives
    // four marks.
    if (key == Key::Backspace && down) pendingEdits_.push_back(kBackspaceEdit);
    keyboard_->WriteKey(key, down);
}
void InputSystem::InjectKeyRepeat(Key key) {
    if (key == Key::Backspace) pendingEdits_.push_back(kBackspaceEdit);
    keyboard_->WriteKeyRepeat(key);
}
void InputSystem::InjectMouseMove(Vec2 windowPixels) {
    mouse_->MoveTo(windowPixels);
}
void InputSystem::InjectMouseButton(MouseButton button, bool down) {
    mouse_->WriteButton(button, down);
}
void InputSystem::InjectScroll(Vec2 notches) {
    mouse_->WriteScroll(notches);
}
// Typing "ab", pressing Backspace and typing "c" leaves "abc" in the text but a, b, the Backspace
// mark and c in the edits.
void InputSystem::InjectText(std::string_view utf8) {
    pendingText_.append(utf8);
    pendingEdits_.append(utf8);
}

// Also finds disconnected pads, which is how a reconnect gets its old device back; FindGamepad is
// the lookup limited to added ones.
Gamepad* InputSystem::GamepadById(int id) const {
    for (const auto& d : devices_) {
        if (auto* pad = dynamic_cast<Gamepad*>(d.get()); pad && pad->backendId() == id) return pad;
    }
    return nullptr;
}

Joystick* InputSystem::JoystickById(int id) const {
    for (const auto& d : devices_) {
        if (auto* stick = dynamic_cast<Joystick*>(d.get()); stick && stick->backendId() == id) return stick;
    }
    return nullptr;
}

// A known id returns the same object, so pointers held from before a disconnect work again.
// Connecting a pad that is already added changes at most its display name, and an empty name keeps
// the old one.
Gamepad& InputSystem::ConnectGamepad(int gamepadId, std::string displayName) {
    Gamepad* pad = GamepadById(gamepadId);
    if (!pad) {
        pad = &Create<Gamepad>(UniqueName("Gamepad"), gamepadId);
    } else {
        AddDevice(*pad);
    }
    if (!displayName.empty()) pad->displayName_ = std::move(displayName);
    return *pad;
}

void InputSystem::DisconnectGamepad(int gamepadId) {
    if (Gamepad* pad = GamepadById(gamepadId)) RemoveDevice(*pad);
}

void InputSystem::InjectGamepadButton(int gamepadId, GamepadButton button, bool down) {
    Gamepad* pad = FindGamepad(gamepadId);
    // FindGamepad returns null for a disconnected pad as well as for an unknown id, so an event
    // also brings a disconnected pad back.
    if (!pad) pad = &ConnectGamepad(gamepadId);
    pad->WriteButton(button, down);
}

void InputSystem::InjectGamepadAxis(int gamepadId, GamepadAxis axis, float value) {
    Gamepad* pad = FindGamepad(gamepadId);
    if (!pad) pad = &ConnectGamepad(gamepadId);
    pad->WriteAxis(axis, value);
}

// Follows the same rules as ConnectGamepad: one device per id, re-added rather than recreated.
Joystick& InputSystem::ConnectJoystick(int joystickId, std::string displayName) {
    Joystick* stick = JoystickById(joystickId);
    if (!stick) {
        stick = &Create<Joystick>(UniqueName("Joystick"), joystickId);
    } else {
        AddDevice(*stick);
    }
    if (!displayName.empty()) stick->displayName_ = std::move(displayName);
    return *stick;
}

void InputSystem::DisconnectJoystick(int joystickId) {
    if (Joystick* stick = JoystickById(joystickId)) RemoveDevice(*stick);
}

void InputSystem::InjectJoystickAxis(int joystickId, int axis, float value) {
    Joystick* stick = FindJoystick(joystickId);
    if (!stick) stick = &ConnectJoystick(joystickId);
    stick->WriteAxis(axis, value);
}

void InputSystem::InjectJoystickButton(int joystickId, int button, bool down) {
    Joystick* stick = FindJoystick(joystickId);
    if (!stick) stick = &ConnectJoystick(joystickId);
    stick->WriteButton(button, down);
}

void InputSystem::InjectJoystickHat(int joystickId, Vec2 direction) {
    Joystick* stick = FindJoystick(joystickId);
    if (!stick) stick = &ConnectJoystick(joystickId);
    stick->WriteHat(direction);
}

void InputSystem::InjectTouch(int64_t fingerId, Vec2 windowPixels, bool down) {
    touchscreen().WriteTouch(fingerId, windowPixels, down);
}

// ---- devices -------------------------------------------------------------------------------

Touchscreen& InputSystem::touchscreen() {
    // Calling this changes the set of devices if the touchscreen is missing or was removed, and
    // raises deviceChanged. Use FindTouchscreen to look without adding.
    if (!touchscreen_)
        touchscreen_ = &Create<Touchscreen>(UniqueName("Touchscreen"));
    else
        AddDevice(*touchscreen_);
    return *touchscreen_;
}

Touchscreen* InputSystem::FindTouchscreen() const {
    return touchscreen_ && touchscreen_->added() ? touchscreen_ : nullptr;
}

Gamepad* InputSystem::FindGamepad(int gamepadId) const {
    Gamepad* pad = GamepadById(gamepadId);
    return pad && pad->added() ? pad : nullptr;
}

std::vector<Gamepad*> InputSystem::Gamepads() const {
    std::vector<Gamepad*> pads;
    for (InputDevice* d : added_) {
        if (auto* pad = dynamic_cast<Gamepad*>(d)) pads.push_back(pad);
    }
    return pads;
}

Gamepad* InputSystem::CurrentGamepad() const {
    Gamepad* best = nullptr;
    for (Gamepad* pad : Gamepads()) {
        // The strict comparison keeps the earlier pad on a tie, so if no pad has been used yet
        // (all 0) the first added one wins. With sequences 4 and 9 the second wins.
        if (!best || pad->lastUseSequence() > best->lastUseSequence()) best = pad;
    }
    return best;
}

Joystick* InputSystem::FindJoystick(int joystickId) const {
    Joystick* stick = JoystickById(joystickId);
    return stick && stick->added() ? stick : nullptr;
}

Joystick* InputSystem::CurrentJoystick() const {
    Joystick* best = nullptr;
    for (InputDevice* d : added_) {
        auto* stick = dynamic_cast<Joystick*>(d);
        if (stick && (!best || stick->lastUseSequence() > best->lastUseSequence())) best = stick;
    }
    return best;
}

Mouse& InputSystem::AddVirtualMouse(std::string name) {
    // Each call creates another device, so a second default one is named "VirtualMouse1". The
    // layout stays "VirtualMouse" whatever the name, and Pointer recognises software mice by it.
    return Create<Mouse>(UniqueName(name.empty() ? "VirtualMouse" : name), "VirtualMouse");
}

void InputSystem::AddDevice(InputDevice& device) {
    if (device.system_ != this) {
        Log::Error("Input: device \"{}\" belongs to another input system", device.name());
        return;
    }
    // Returning early leaves the version and the signal untouched, which lets ConnectGamepad and
    // touchscreen() call this freely.
    if (device.added_) return;
    device.added_ = true;
    added_.push_back(&device);
    ++deviceVersion_;
    // Raised last, so callbacks already see the device in Devices() and the new version.
    deviceChanged.Invoke(device, true);
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (device.system_ != this || !device.added_) return;
    // Clearing the flag makes ProcessQueue drop events still queued for this device, unless it is
    // added back before they are reached.
    device.added_ = false;
    device.ResetState();
    std::erase(added_, &device);
    std::erase(usedThisFrame_, &device);
    ++deviceVersion_;
    deviceChanged.Invoke(device, false);
}

InputDevice* InputSystem::FindDevice(std::string_view name) const {
    for (InputDevice* d : added_) {
        if (d->name() == name) return d;
    }
    return nullptr;
}

InputDevice* InputSystem::LastUsedDevice() const {
    InputDevice* best = nullptr;
    for (InputDevice* d : added_) {
        // Unlike CurrentGamepad, this skips devices that were never used, so the result is null
        // until some device has been.
        if (d->lastUseSequence() > 0 && (!best || d->lastUseSequence() > best->lastUseSequence())) best = d;
    }
    return best;
}

// ---- paths ---------------------------------------------------------------------------------

std::vector<InputControlRef> InputSystem::ResolveControls(
    const InputControlPath& path, const std::vector<InputDevice*>* onlyDevices) const {
    std::vector<InputControlRef> found;
    for (InputDevice* device : added_) {
        if (!path.MatchesDevice(*device)) continue;
        // A null list means no restriction, while an empty list matches nothing. Results are
        // grouped by device, in the order the devices were added.
        if (onlyDevices && std::find(onlyDevices->begin(), onlyDevices->end(), device) == onlyDevices->end())
            continue;
        for (const InputControl& control : device->Controls()) {
            if (path.MatchesControl(control)) found.push_back({device, &control});
        }
    }
    return found;
}

std::vector<InputControlRef> InputSystem::ResolveControls(std::string_view text) const {
    std::string problem;
    const std::optional<InputControlPath> path = InputControlPath::Parse(text, &problem);
    // Validation goes by known layouts, not connected devices, so a valid path to an absent
    // gamepad gives an empty result without an error.
    if (!path || !InputLayouts::Validate(*path, &problem)) {
        ReportOnce(fmt::format("Input: control path \"{}\" {}", text, problem));
        return {};
    }
    return ResolveControls(*path);
}

InputValue InputSystem::ReadValue(std::string_view path) const {
    InputValue best;
    bool first = true;
    for (const InputControlRef& control : ResolveControls(path)) {
        const InputValue v = control.ReadValue();
        // Comparing magnitudes keeps the sign: of -0.8 and 0.5 the result is -0.8. The first
        // control is always taken, so that when all are at rest the result still has a control's
        // type instead of the default Axis.
        if (first || v.Magnitude() > best.Magnitude()) best = v;
        first = false;
    }
    return best;
}

void InputSystem::ReportOnce(const std::string& message) const {
    // The insert succeeds only for a message not seen before, so a bad path read every frame is
    // logged once.
    if (reported_.insert(message).second) Log::Error("{}", message);
}

// ---- pointer -------------------------------------------------------------------------------

PointerState InputSystem::Pointer() const {
    const InputDevice* latest = nullptr;
    for (InputDevice* d : added_) {
        // Each pointing device competes by its latest use, so the pointer follows whichever the
        // player touched last. Those never used are left out.
        const bool candidate = d == mouse_ || d == touchscreen_ || d->layout() == "VirtualMouse";
        if (candidate && d->lastUseSequence() > 0 &&
            (!latest || d->lastUseSequence() > latest->lastUseSequence()))
            latest = d;
    }
    PointerState state;
    if (!latest) {
        // Before any pointer is used, the real mouse's position is given but valid stays at its
        // default.
        state.position = mouse_->position();
        return state;
    }
    state.valid = true;
    if (auto* mouse = dynamic_cast<const Mouse*>(latest)) {
        state.position = mouse->position();
        state.down = mouse->IsPressed(MouseButton::Left);
        state.pressedThisFrame = mouse->WasPressedThisFrame(MouseButton::Left);
        state.releasedThisFrame = mouse->WasReleasedThisFrame(MouseButton::Left);
        state.scroll = mouse->scroll();
        return state;
    }
    // A real or virtual mouse has returned above, so the latest device can only be the touchscreen
    // and touchscreen_ is not null here.
    const Touchscreen& screen = *touchscreen_;
    int index = screen.PrimaryTouchIndex();
    // A negative index means there is no primary touch. Falling back to the last touch lets its
    // position and release still be reported.
    if (index < 0) index = screen.lastTouchIndex();
    state.position = screen.TouchAt(index).position;
    state.down = screen.IsTouchDown(index);
    state.pressedThisFrame = screen.TouchWasPressedThisFrame(index);
    state.releasedThisFrame = screen.TouchWasReleasedThisFrame(index);
    return state;
}

}  // namespace engine
