#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

struct PlayerBaseBuilder;

/// The canvas of the bubbles over things in the world ("WorldBubbleCanvas"), created by the
/// first call: drawn over the world and under every panel and button of the interface.
engine::SceneObject& WorldBubbleCanvas(PlayerBaseBuilder& builder);

/// A bubble button that floats over a thing in the world: a picture on `canvas` kept over
/// `target` (plus `worldOffset`, world units) with its bottom centre on that point, pressed by
/// the pointer, a touch or the gamepad's cursor. Returns its button.
engine::Button& BuildWorldBubble(engine::SceneObject& canvas, const std::string& name, const char* sprite,
                                 engine::SceneObject& target, engine::Vec2 worldOffset,
                                 std::function<void()> onClick);

}  // namespace game
