/*
 * Moves a scene object by a fresh random offset each frame for a set time, then puts it back. The
 * component only builds the sequence; the caller starts it. The sequence keeps a reference to the
 * object and resolves it again after each wait.
 */
#include "game/player/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"

using namespace engine;

namespace game {

ObjectRef<CameraShake> CameraShake::instance;

namespace {

Sequence ShakeRun(ObjectRef<SceneObject> object, float duration, float magnitude) {
    SceneObject* o = object.Get();
    if (!o) co_return;
    const Vec3 rest = o->transform().LocalPosition();
    float elapsed = 0.0f;
    Random& random = Random::Shared();
    while (elapsed < duration) {
        // The object can be destroyed during the wait, so last frame's raw pointer must not be
        // reused.
        o = object.Get();
        if (!o) co_return;
        const Vec3 offset{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // Adding to the fixed rest position keeps the offsets from accumulating.
        o->transform().SetLocalPosition(rest + offset * magnitude);
        elapsed += Time::deltaTime;
        co_await WaitFrames(1);
    }
    if ((o = object.Get())) o->transform().SetLocalPosition(rest);
}

}  // namespace

void CameraShake::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one CameraShake in the scene!");
}

Sequence CameraShake::Shake(float duration, float magnitude) {
    return ShakeRun(ObjectRef<SceneObject>(sceneObject()), duration, magnitude);
}

}  // namespace game
