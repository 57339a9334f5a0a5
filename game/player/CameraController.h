#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/core/SingletonBase.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Keeps the 2D camera on the player with a damped follow, and jumps to the player when it was
/// teleported (a door, a dungeon exit). On "Main Camera"; the camera itself sits on a child
/// that CameraShake shakes. The camera always stays at depth -10.
class CameraController : public SingletonBase<CameraController> {
public:
    /// What the camera follows (the player).
    engine::ObjectRef<engine::SceneObject> target;
    /// Smoothing times per platform, seconds.
    float smoothTimeMobile = 0.12f;
    float smoothTimePC = 0.1f;
    float smoothTime = 0.1f;
    /// Target movement in one frame (world units) above which the camera jumps.
    float teleportThreshold = 0.5f;
    engine::Vec3 velocity{};
    engine::Vec3 lastPosition{};
    bool useLerp = true;
    /// The extra blend toward the smoothed position, clamped to [0, 1].
    float lerpFactor = 0.1f;
    /// The platform the game runs as (the --platform option, set by the scene builder), applied
    /// at start.
    Platform platform = Platform::PC;

    static constexpr float kDepth = -10.0f;

    void Start() override;
    /// The follow, once per frame after every Update.
    void LateUpdate() override;

    /// smoothTimePC on PC, smoothTimeMobile on Android and iOS; other values change nothing.
    void UpdateSmoothDampValueAccordingToPlatform(Platform buildPlatform);

    /// One step of critically damped spring smoothing from `current` toward `goal` over
    /// `deltaTime` seconds with no speed limit; `currentVelocity` carries between steps.
    static engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 goal, engine::Vec3& currentVelocity,
                                   float smoothTimeSeconds, float deltaTime);
};

}  // namespace game
