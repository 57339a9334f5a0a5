#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Keeps a world object (a particle system's emitter) on a moving point: the object named
/// `targetName` once it exists, else the main camera, so ambience fills whatever is in view
/// and healing hearts rise from the character. Runs in LateUpdate.
class WorldAnchor : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> target;
    /// Looked up by exact name while `target` is empty; empty follows the main camera.
    std::string targetName;
    /// Added to the followed position (world units).
    engine::Vec2 offset{};

    void LateUpdate() override;
};

}  // namespace game
