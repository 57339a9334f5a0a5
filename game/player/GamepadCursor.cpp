/*
 * Drives a software mouse from a gamepad and draws a cursor image at its position. Enabling adds
 * the device, pairs it with the player input and subscribes to two events: one runs the motion
 * step after each input update, the other swaps the system cursor and the drawn one when the
 * control scheme changes. On a switch the pointer position is handed from one mouse to the other.
 * Disabling removes the device and the subscriptions.
 */
#include "game/player/GamepadCursor.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/player/PlayerMovement.h"

using namespace engine;

namespace game {

ObjectRef<GamepadCursor> GamepadCursor::instance;

void GamepadCursor::Awake() {
    if (!instance) instance = this;
}

void GamepadCursor::OnEnable() {
    InputSystem& input = InputSystem::Current();
    mainCamera = Camera::Main();
    currentMouse = &input.mouse();
    if (!virtualMouse_) {
        // A device of this name may already be registered. It is reused if it is a Mouse;
        // otherwise a new one is added.
        if (InputDevice* existing = input.FindDevice("VirtualMouse")) {
            virtualMouse_ = dynamic_cast<Mouse*>(existing);
        }
        if (!virtualMouse_) virtualMouse_ = &input.AddVirtualMouse("VirtualMouse");
    } else {
        // OnDisable removes the device but keeps the pointer, so enabling again adds the same
        // mouse back.
        input.AddDevice(*virtualMouse_);
    }
    added_ = true;
    PlayerInput* player = playerInput.Get();
    if (player) player->PairDevice(*virtualMouse_);
    if (SceneObject* cursor = cursorTransform.Get(); cursor && cursor->rectTransform()) {
        // Starting at the centre of the drawn image lets the first stick movement continue from
        // where the cursor is seen.
        virtualMouse_->WritePosition(RectTransformUtility::ScreenRect(*cursor->rectTransform()).Center());
    }
    // The handler holds an object reference instead of this, so a call after the component is gone
    // does nothing.
    afterUpdateId_ = input.afterUpdate.Subscribe([self = ObjectRef<GamepadCursor>(this)] {
        if (GamepadCursor* c = self.Get()) c->UpdateMotion();
    });
    if (player) {
        controlsChangedId_ = player->controlsChanged.Subscribe([self = ObjectRef<GamepadCursor>(this)](PlayerInput& p) {
            if (GamepadCursor* c = self.Get()) c->OnControlsChanged(p);
        });
    }
}

void GamepadCursor::OnDisable() {
    InputSystem* input = Runtime::HasCurrent() ? Runtime::Current().FindSystem<InputSystem>() : nullptr;
    if (!input) return;
    if (virtualMouse_ && added_) input->RemoveDevice(*virtualMouse_);
    added_ = false;
    input->afterUpdate.Unsubscribe(afterUpdateId_);
    if (PlayerInput* player = playerInput.Get()) player->controlsChanged.Unsubscribe(controlsChangedId_);
}

void GamepadCursor::UpdateMotion() {
    if (!virtualMouse_) return;
    Gamepad* pad = InputSystem::Current().CurrentGamepad();
    if (!pad) return;
    // With a speed of 1000, a stick half right and a frame of 0.016 s, the step is 0.5 * 1000 *
    // 0.016 = 8 pixels.
    const Vec2 stick = pad->rightStick();
    // The stick's +y is up, the screen's is down.
    const Vec2 d{stick.x * cursorSpeed * Time::deltaTime, -stick.y * cursorSpeed * Time::deltaTime};
    const Vec2 at = virtualMouse_->position();
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    // std::clamp needs a lower bound no greater than the upper one, hence the max for very small
    // screens. At a width of 1920 and a padding of 21, x stays between 21 and 1899.
    const float x = std::clamp(at.x + d.x, padding, std::max(padding, width - padding));
    const float y = std::clamp(at.y + d.y, padding, std::max(padding, height - padding));
    virtualMouse_->WritePosition({x, y});
    // The delta is the step before clamping, so it can be non-zero while the cursor is held at an
    // edge.
    virtualMouse_->WriteDelta(d);
    const bool pressed = pad->IsPressed(GamepadButton::RightTrigger);
    // Writing only changes turns a held trigger into one press and, later, one release.
    if (pressed != previousMouseState) {
        virtualMouse_->WriteButton(MouseButton::Left, pressed);
        previousMouseState = pressed;
    }
    AnchorCursor(x, y);
}

void GamepadCursor::AnchorCursor(float x, float y) {
    SceneObject* cursor = cursorTransform.Get();
    SceneObject* canvasObject = canvasRectTransform.Get();
    if (!cursor || !cursor->rectTransform() || !canvasObject || !canvasObject->rectTransform()) return;
    Vec2 local;
    // The interface canvases draw over the screen, so no camera takes part in the conversion.
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasObject->rectTransform(), {x, y}, local)) {
        cursor->rectTransform()->SetAnchoredPosition(local);
    }
}

void GamepadCursor::SetSystemCursor(bool visible, bool warp, Vec2 to) {
    if (!Application::HasCurrent()) return;
    engine::Platform& platform = Application::Current().GetPlatform();
    platform.SetSystemCursorVisible(visible);
    if (warp) platform.WarpMouse(to);
}

void GamepadCursor::OnControlsChanged(PlayerInput& input) {
    if (!playerInput) return;
    const std::string& scheme = input.CurrentControlScheme();
    // Comparing with the stored scheme makes repeated events for the same scheme do nothing once a
    // switch has been completed.
    if (scheme == "Keyboard&Mouse" && previousControlsScheme != "Keyboard&Mouse") {
        if (!isMainMenu) {
            if (PlayerMovement* player = PlayerMovement::instance.Get()) player->UpdateIsControllerEnabled(false);
        }
        SceneObject* cursor = cursorTransform.Get();
        if (!cursor) return;
        cursor->SetActive(false);
        const Vec2 at = virtualMouse_ ? virtualMouse_->position() : Vec2{};
        SetSystemCursor(true, true, at);
        // The mouse device gets the same position as the warped system pointer, so both agree at
        // once.
        if (currentMouse) currentMouse->WritePosition(at);
        previousControlsScheme = "Keyboard&Mouse";
    } else if (scheme == "Gamepad" && previousControlsScheme != "Gamepad") {
        if (!isMainMenu) {
            if (PlayerMovement* player = PlayerMovement::instance.Get()) player->UpdateIsControllerEnabled(true);
        }
        if (SceneObject* cursor = cursorTransform.Get()) cursor->SetActive(true);
        SetSystemCursor(false, false, {});
        if (virtualMouse_ && currentMouse) {
            const Vec2 at = currentMouse->position();
            virtualMouse_->WritePosition(at);
            AnchorCursor(at.x, at.y);
        }
        previousControlsScheme = "Gamepad";
    }
}

}  // namespace game
