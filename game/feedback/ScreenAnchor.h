#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Keeps an interface object (a direct child of a screen canvas, anchored to its lower-left
/// corner) over a world object's place on screen, so that interface pieces can float over the
/// character. The target is `target`, else the object named `targetName` once it exists, else
/// the centre of the view. Runs in LateUpdate, after the world has moved.
class ScreenAnchor : public engine::Component {
public:
    /// Canvas units per world unit when there is no camera to measure (the game's 720p view).
    static constexpr float kFallbackCanvasUnitsPerWorldUnit = 80.0f;

    engine::ObjectRef<engine::SceneObject> target;
    /// Looked up by exact name while `target` is empty.
    std::string targetName = "Player";
    /// Added to the target's world position (world units).
    engine::Vec2 worldOffset{};

    void LateUpdate() override;
    /// Moves the object over its target now.
    void Follow();
    /// How many canvas units one world unit spans on screen now.
    float CanvasUnitsPerWorldUnit() const;
};

}  // namespace game
