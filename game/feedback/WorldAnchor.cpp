/*
 * Moves a world object onto its target, or onto the main camera while there is none, and leaves it
 * in place when neither exists.
 */
#include "game/feedback/WorldAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace game {

void WorldAnchor::LateUpdate() {
    if (!target && !targetName.empty()) target = sceneObject().GetScene().Manager().Find(targetName);
    Vec3 followed;
    if (SceneObject* t = target.Get()) {
        followed = t->transform().Position();
    } else if (Camera* camera = Camera::Main()) {
        followed = camera->transform().Position();
    } else {
        return;
    }
    // The object's own z is kept, so following never changes its depth.
    transform().SetPosition({followed.x + offset.x, followed.y + offset.y, transform().Position().z});
}

}  // namespace game
