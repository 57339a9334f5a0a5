#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Camera;
class Canvas;
class Mouse;
class PlayerInput;
class SceneObject;
}  // namespace engine

namespace game {

/// A pointer for the gamepad: a software mouse ("VirtualMouse") that the right stick moves
/// and the right trigger clicks, drawn as a cursor image on the interface canvas. The
/// interface toolkit follows whichever pointer device was used last, so a gamepad clicks
/// interface elements like the mouse does. On a switch to the "Gamepad" scheme the cursor
/// image shows (the system cursor hides) and the character follows the sticks; on a switch to
/// "Keyboard&Mouse" the reverse.
///
/// One per scene that has a pointer; it registers as the manager singleton only when none is.
class GamepadCursor : public engine::Component {
public:
    static engine::ObjectRef<GamepadCursor> instance;

    /// In the main menu scheme changes do not touch the character.
    bool isMainMenu = false;
    /// Source of the current control scheme and its change events.
    engine::ObjectRef<engine::PlayerInput> playerInput;
    /// The drawn cursor (an interface image under `canvas`).
    engine::ObjectRef<engine::SceneObject> cursorTransform;
    engine::ObjectRef<engine::Canvas> canvas;
    engine::ObjectRef<engine::SceneObject> canvasRectTransform;
    /// Pixels per second at full stick deflection.
    float cursorSpeed = 1000.0f;
    /// Pixels kept between the cursor and each screen edge.
    float padding = 21.0f;
    /// Last right-trigger state passed on as the virtual left button.
    bool previousMouseState = false;
    /// The real mouse at enable time.
    engine::Mouse* currentMouse = nullptr;
    engine::ObjectRef<engine::Camera> mainCamera;
    std::string previousControlsScheme;

    /// The software mouse while enabled (owned by the input system), else nullptr.
    engine::Mouse* virtualMouse() const { return virtualMouse_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// After every input update: moves the virtual mouse by the right stick (kept `padding`
    /// pixels inside the screen), passes on right-trigger changes as left-button changes, and
    /// places the cursor image. Does nothing without a virtual mouse or a connected gamepad.
    void UpdateMotion();
    /// Places the cursor image over a window-pixel point.
    void AnchorCursor(float x, float y);
    /// Reacts to a switch to "Keyboard&Mouse" or "Gamepad" (see the class comment).
    void OnControlsChanged(engine::PlayerInput& input);

private:
    void SetSystemCursor(bool visible, bool warp, engine::Vec2 to);

    engine::Mouse* virtualMouse_ = nullptr;
    bool added_ = false;
    int afterUpdateId_ = 0;
    int controlsChangedId_ = 0;
};

}  // namespace game
