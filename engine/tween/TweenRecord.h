#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Easing.h"

namespace engine {

class SceneObject;

/// What a tween drives on its target.
enum class TweenProperty {
    Position,       // world position (Vec3)
    LocalPosition,  // position relative to the parent (Vec3)
    PositionX,      // world x only
    PositionY,      // world y only
    LocalPositionX,
    LocalPositionY,
    LocalScale,     // Vec3
    LocalRotation,  // degrees about z
    Value,          // a float handed to `setter`
};

/// One running tween, owned by the TweenSystem. Built by the `Tween` functions; game code
/// changes it through a TweenHandle.
struct TweenRecord {
    int id = 0;
    TweenProperty property = TweenProperty::Value;
    /// The object the tween belongs to; when it is destroyed the tween is dropped.
    ObjectRef<SceneObject> target;
    bool hasTarget = false;
    /// A component the tween drives (an opacity component); when it is destroyed the tween is dropped.
    ObjectRef<Component> component;
    bool hasComponent = false;
    /// One-dimensional properties use x.
    Vec3 from{};
    Vec3 to{};
    /// `from` was given by the caller instead of read when the tween starts.
    bool fromGiven = false;
    /// For Value tweens: reads the start value (when `fromGiven` is false) and applies each value.
    std::function<float()> getter;
    std::function<void(float)> setter;

    double duration = 0.0;
    double delayLeft = 0.0;
    /// Time into the current leg (a ping-pong tween has two legs per cycle).
    double elapsed = 0.0;
    Ease ease = Ease::Linear;
    /// Back-and-forth cycles: 0 plays once, -1 forever.
    int pingPongCycles = 0;
    int legsDone = 0;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;

    /// Frame in which the tween was created; it starts advancing on the next one.
    int64_t createdFrame = 0;
    bool started = false;
    bool done = false;  // finished or cancelled; removed after the update pass
};

}  // namespace engine
