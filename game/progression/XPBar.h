#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class UIImage;
}

namespace game {

/// The experience bar on the top bar: its fill follows the XPManager's experience every frame
/// (without one it keeps its last values).
class XPBar : public engine::Component {
public:
    /// The fill image; taken from this object at start when not set.
    engine::ObjectRef<engine::UIImage> xpBar;
    float currentXP = 0.0f;
    float maxTargetXp = 100.0f;

    void Start() override;
    /// Copies the experience again and sets the fill to currentXP / maxTargetXp.
    void Update() override;

    /// Copies experience and target from the manager and sets the fill.
    void UpdateBarByPrecent();

private:
    void ApplyFill();
};

}  // namespace game
