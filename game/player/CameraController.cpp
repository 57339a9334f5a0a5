/*
 * Moves the camera after its target each frame. Start picks the smoothing time and records the
 * target's position; LateUpdate then compares the new position with the recorded one to choose
 * between a jump and a damped step from SmoothDamp. `velocity` and `lastPosition` carry the state
 * from frame to frame.
 */
#include "game/player/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace game {

void CameraController::Start() {
    UpdateSmoothDampValueAccordingToPlatform(platform);
    // Without this, a target starting far from the origin would look teleported in the first
    // frame.
    if (SceneObject* t = target.Get()) lastPosition = t->transform().Position();
}

void CameraController::UpdateSmoothDampValueAccordingToPlatform(Platform buildPlatform) {
    if (buildPlatform == Platform::PC) smoothTime = smoothTimePC;
    if (buildPlatform == Platform::Android || buildPlatform == Platform::iOS) smoothTime = smoothTimeMobile;
}

void CameraController::LateUpdate() {
    SceneObject* t = target.Get();
    if (!t) return;
    const Vec3 now = t->transform().Position();
    const Vec3 goal{now.x, now.y, kDepth};
    const Vec3 moved = now - lastPosition;
    const float distance = std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z);
    // This measures the target's own movement, not its distance from the camera, so a camera
    // lagging far behind still glides. At 60 frames per second, 0.5 units means 30 units per
    // second.
    if (distance > teleportThreshold) {
        transform().SetPosition(goal);
    } else {
        const Vec3 camera = transform().Position();
        const Vec3 p = SmoothDamp(camera, goal, velocity, smoothTime, Time::deltaTime);
        if (useLerp) {
            const float blend = std::clamp(lerpFactor, 0.0f, 1.0f);
            // Only part of the smoothed step is taken: with a blend of 0.1, a step of 1 unit moves
            // the camera 0.1.
            transform().SetPosition(camera + (p - camera) * blend);
        } else {
            transform().SetPosition(p);
        }
    }
    lastPosition = now;
}

Vec3 CameraController::SmoothDamp(Vec3 current, Vec3 goal, Vec3& currentVelocity, float smoothTimeSeconds,
                                  float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    const float time = std::max(0.0001f, smoothTimeSeconds);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    // Approximates exp(-x). For 0.1 seconds of smoothing at 60 frames per second, x is about 0.333
    // and decay about 0.717.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - goal;
    const Vec3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vec3 output = goal + (change + temp) * decay;
    // Never overshoot the goal.
    const Vec3 toGoal = goal - current;
    const Vec3 toOutput = output - goal;
    // A positive dot product means the output lies beyond the goal as seen from the start. It is
    // put on the goal and the velocity becomes zero, so the next step does not carry on past it.
    if (toGoal.x * toOutput.x + toGoal.y * toOutput.y + toGoal.z * toOutput.z > 0.0f) {
        output = goal;
        currentVelocity = deltaTime > 0.0f ? (output - goal) * (1.0f / deltaTime) : Vec3{};
    }
    return output;
}

}  // namespace game
