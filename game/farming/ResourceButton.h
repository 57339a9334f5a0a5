#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A gathering point's action button, drawn in the world over the point so that it bobs with
/// the world (its Timer moves this object) and is hidden behind nothing but the interface.
/// The world cannot be clicked, so an invisible interface button, kept over this object on
/// screen, takes the pointer (and the gamepad cursor) and presses `button`. Every frame the
/// interface button follows the world button's interactable flag, and the badge is dimmed
/// while the point waits.
class ResourceButton : public engine::Component {
public:
    /// The badge's tint while the point waits for its timer.
    static constexpr engine::Color kWaitingTint{0.55f, 0.55f, 0.55f, 0.7f};

    /// The button on this object: the point's Timer's ClickButton.
    engine::ObjectRef<engine::Button> button;
    /// The badge drawn in the world.
    engine::ObjectRef<engine::SpriteRenderer> badge;
    /// The interface button over the badge.
    engine::ObjectRef<engine::Button> hitArea;

    void LateUpdate() override;
    /// What the interface button does when pressed: presses the world button, which runs only
    /// while it is interactable.
    void PressFromInterface();
};

}  // namespace game
