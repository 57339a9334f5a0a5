#include "DemoCameraFollow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void DemoCameraFollow::LateUpdate() {
    SceneObject* followed = target.Get();
    if (!followed) return;
    Vec3 here = transform().Position();
    Vec3 there = followed->transform().Position();
    // Frame-rate independent smoothing: the same feel at 30 and 144 frames per second.
    float t = 1.0f - std::exp(-smoothing * Time::deltaTime);
    transform().SetPosition({math::Lerp(here.x, there.x, t), math::Lerp(here.y, there.y, t), here.z});
}
