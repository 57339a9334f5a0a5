/*
 * Moves the object to the world point under the first touch, and leaves it in place without a
 * touch or a main camera.
 */
#include "game/player/MoveByTouch.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace game {

void MoveByTouch::Update() {
    if (Input::touchCount() <= 0) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 world = camera->ScreenToWorldPoint(Input::GetTouch(0).position);
    transform().SetPosition({world.x, world.y, 0.0f});
}

}  // namespace game
