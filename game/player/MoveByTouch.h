#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its scene object under the first touch: every frame with at least one finger down it
/// moves to the world point under it (through the main camera, at depth 0).
class MoveByTouch : public engine::Component {
public:
    void Update() override;
};

}  // namespace game
