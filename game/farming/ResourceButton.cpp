/*
 * Copies the world button's interactable state to the interface button and the badge tint every
 * frame, and passes interface presses back to the world button.
 */
#include "game/farming/ResourceButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace game {

void ResourceButton::LateUpdate() {
    const Button* world = button.Get();
    // A missing world button counts as not ready.
    const bool ready = world && world->interactable;
    if (Button* screen = hitArea.Get()) screen->interactable = ready;
    if (SpriteRenderer* picture = badge.Get()) picture->color = ready ? Color::White() : kWaitingTint;
}

void ResourceButton::PressFromInterface() {
    if (Button* world = button.Get()) world->Press();
}

}  // namespace game
