/*
 * Translates SDL events into calls on the InputSystem, through static functions that keep no state
 * here. Init loads controller mappings and queues an added event for each controller already
 * attached, so HandleEvent opens those the same way as ones plugged in later. HandleEvent converts
 * codes and values through the helpers above it and drops those with no engine counterpart. Open
 * device handles stay inside SDL and are found again by instance ID, the same ID under which a
 * gamepad or joystick is registered with the InputSystem.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Letters, the digits 1 to 9 and F1 to F12 are unbroken runs in SDL's scancodes, so they map by
// offset: SDL_SCANCODE_D is 3 past SDL_SCANCODE_A and gives Key::A + 3. This needs the Key
// enumerators to be consecutive and in the same order within each run. Scancodes name physical
// positions, so the result does not change with the keyboard layout.
std::optional<Key> KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9 rather than before 1, so 0 lies outside this run and has its own case
    // below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_KP_ENTER:
            return Key::NumpadEnter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_CAPSLOCK:
            return Key::CapsLock;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        default:
            return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_X1:
            return MouseButton::Back;
        case SDL_BUTTON_X2:
            return MouseButton::Forward;
        default:
            return std::nullopt;
    }
}

// SDL letters the face buttons and the engine uses compass points, so A, B, X, Y become South,
// East, West, North. Buttons without a case, such as the guide button, yield nullopt and are
// dropped.
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// SDL axes run -32768..32767 with +y down; the engine's sticks have +y up.
float StickValue(Sint16 raw) {
    // Full right, 32767, gives exactly 1. Full left, -32768, would give about -1.00003, and the
    // clamp brings it back to -1.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// Only the y axes are negated: a stick pushed fully up reports -32768, StickValue makes that -1
// and the minus sign +1. Axes without a case are ignored.
void HandleControllerAxis(const SDL_ControllerAxisEvent& e, InputSystem& input) {
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            input.InjectGamepadAxis(e.which, GamepadAxis::LeftX, StickValue(e.value));
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            input.InjectGamepadAxis(e.which, GamepadAxis::LeftY, -StickValue(e.value));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            input.InjectGamepadAxis(e.which, GamepadAxis::RightX, StickValue(e.value));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            input.InjectGamepadAxis(e.which, GamepadAxis::RightY, -StickValue(e.value));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // A trigger rests at 0 and reaches 32767 when fully pulled, so it has no negative
            // half; the lower bound keeps the result within 0 to 1.
            input.InjectGamepadAxis(e.which, GamepadAxis::LeftTrigger, std::max(0.0f, StickValue(e.value)));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            input.InjectGamepadAxis(e.which, GamepadAxis::RightTrigger, std::max(0.0f, StickValue(e.value)));
            break;
        default:
            break;
    }
}

void CloseJoystick(SDL_JoystickID id, InputSystem& input);

// Takes a device index, which can change as devices come and go, and registers the controller
// under its instance ID, which stays the same while it is attached and is what later events carry.
void OpenController(int deviceIndex, InputSystem& input) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("Input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts how often a controller is opened, so a second open has to be matched by a close
    // here. Duplicates can occur because Init queues an added event even for a controller SDL has
    // already announced.
    if (input.FindGamepad(id)) {
        SDL_GameControllerClose(controller);  // announced twice: keep one handle open
        return;
    }
    // A stick that was opened as a plain joystick and has just been given a mapping is a
    // gamepad from now on.
    CloseJoystick(id, input);
    const char* name = SDL_GameControllerName(controller);
    input.ConnectGamepad(id, name ? name : "");
    Log::Info("Input: gamepad connected: {}", name ? name : "unnamed controller");
}

// Receives an instance ID, not a device index. The lookup finds nothing if the controller was
// never opened, and then there is no handle to close.
void CloseController(SDL_JoystickID id, InputSystem& input) {
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(id))
        SDL_GameControllerClose(controller);
    if (input.FindGamepad(id)) Log::Info("Input: gamepad disconnected");
    input.DisconnectGamepad(id);
}

// Joysticks that SDL knows as game controllers arrive through the controller events; their raw
// joystick events are dropped here so nothing is counted twice.
bool IsController(SDL_JoystickID id) {
    return SDL_GameControllerFromInstanceID(id) != nullptr;
}

// SDL raises a joystick added event for controllers too, so those are left to OpenController. A
// plain stick must be opened before SDL reports its axes, buttons and hats.
void OpenJoystick(int deviceIndex, InputSystem& input) {
    if (SDL_IsGameController(deviceIndex)) return;  // comes as SDL_CONTROLLERDEVICEADDED
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) return;
    const char* name = SDL_JoystickName(joystick);
    input.ConnectJoystick(SDL_JoystickInstanceID(joystick), name ? name : "");
}

// SDL also reports the removal of a controller as a joystick removal. The first lookup ends the
// call for such an ID; without it, the close below could release a reference that belongs to the
// open controller.
void CloseJoystick(SDL_JoystickID id, InputSystem& input) {
    if (!input.FindJoystick(id)) return;
    if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id)) SDL_JoystickClose(joystick);
    input.DisconnectJoystick(id);
}

// The hat value is a set of bits, so a diagonal sets two of them: up and right together give (1,
// 1), with +y up. A centred hat has no bits set and returns the Vec2 just as it was default
// constructed.
Vec2 HatDirection(Uint8 hat) {
    Vec2 d;
    if (hat & SDL_HAT_UP) d.y += 1.0f;
    if (hat & SDL_HAT_DOWN) d.y -= 1.0f;
    if (hat & SDL_HAT_LEFT) d.x -= 1.0f;
    if (hat & SDL_HAT_RIGHT) d.x += 1.0f;
    return d;
}

// Finger coordinates are fractions of a window, so a window size is needed to scale them. The
// event's own window comes first, then the one with keyboard focus, then mouse focus, and finally
// the Screen size, which also covers a window that reports a zero size. An ID of 0 means the event
// names no window.
Vec2 WindowSize(Uint32 windowId) {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetMouseFocus();
    if (window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
    }
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

void SdlInput::Init(const std::string& mappingFile) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Input: no game controller support: {}", SDL_GetError());
        return;
    }
    // SDL starts with its built-in controller database and the player's own mappings
    // (SDL_GAMECONTROLLERCONFIG, SDL_GAMECONTROLLERCONFIG_FILE); the game's file adds to them.
    // SDL keeps the player's mapping where both name the same controller.
    std::error_code error;
    // Passing an error_code makes a failed lookup return false instead of throwing, so a missing
    // file is skipped without a message.
    if (!mappingFile.empty() && std::filesystem::is_regular_file(mappingFile, error)) {
        // SDL returns the number of mappings added, or -1 on failure, so a file that adds none is
        // not an error.
        if (SDL_GameControllerAddMappingsFromFile(mappingFile.c_str()) < 0)
            Log::Warning("Input: cannot read controller mappings {}: {}", mappingFile, SDL_GetError());
    }
    Log::Info("Input: {} game controller mappings known", SDL_GameControllerNumMappings());
    // Sticks found when the subsystem started were sorted before the game's mappings came:
    // announce every one that is a controller now (one already announced is not opened twice).
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        // An added event carries a device index in `which`, unlike a removed event, which carries
        // an instance ID.
        added.cdevice.which = index;
        SDL_PushEvent(&added);
    }
}

void SdlInput::HandleEvent(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = KeyFromScancode(event.key.keysym.scancode);
            if (!key) break;
            // SDL sets repeat on the key downs it generates while a key is held, so these are not
            // injected as new presses.
            if (event.key.repeat)
                input.InjectKeyRepeat(*key);
            else
                input.InjectKey(*key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            input.InjectText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.InjectMouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const std::optional<MouseButton> button = MouseButtonFromSdl(event.button.button);
            if (!button) break;
            // Moves the pointer first so that the button change is applied at the position carried
            // by its own event.
            input.InjectMouseMove({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            input.InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped scrolling SDL reports the opposite sign, so the factor turns it back: a
            // preciseY of 1.5 becomes -1.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.InjectScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const Vec2 size = WindowSize(event.tfinger.windowID);
            // Scales the fractions to window units: x = 0.25 in a window 1280 wide becomes 320.
            // Down and motion both pass true, and only lifting the finger passes false.
            input.InjectTouch(static_cast<int64_t>(event.tfinger.fingerId),
                              {event.tfinger.x * size.x, event.tfinger.y * size.y},
                              event.type != SDL_FINGERUP);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<GamepadButton> button = GamepadButtonFromSdl(event.cbutton.button);
            if (button)
                input.InjectGamepadButton(event.cbutton.which, *button,
                                          event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            HandleControllerAxis(event.caxis, input);
            break;
        case SDL_JOYDEVICEADDED:
            OpenJoystick(event.jdevice.which, input);
            break;
        case SDL_JOYDEVICEREMOVED:
            CloseJoystick(event.jdevice.which, input);
            break;
        case SDL_JOYAXISMOTION:
            if (IsController(event.jaxis.which)) break;
            // Axis 1 is the stick's y, reported +down by SDL.
            input.InjectJoystickAxis(
                event.jaxis.which, event.jaxis.axis,
                event.jaxis.axis == 1 ? -StickValue(event.jaxis.value) : StickValue(event.jaxis.value));
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (IsController(event.jbutton.which)) break;
            input.InjectJoystickButton(event.jbutton.which, event.jbutton.button,
                                       event.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYHATMOTION:
            // InjectJoystickHat receives no hat number, so only the first hat is forwarded; a
            // second one could not be told apart from it.
            if (IsController(event.jhat.which) || event.jhat.hat != 0) break;
            input.InjectJoystickHat(event.jhat.which, HatDirection(event.jhat.value));
            break;
        default:
            break;
    }
}

}  // namespace engine
