#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

/// Keeps the camera on a target, easing towards it so that starts and stops feel soft.
class DemoCameraFollow : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> target;
    /// Fraction of the remaining distance covered per second (exponential smoothing).
    float smoothing = 6.0f;

    void LateUpdate() override;
};
