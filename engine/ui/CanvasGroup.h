#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades, disables or hides from the pointer a whole branch of the interface: every element
/// below it (its own object included) is drawn with its alpha multiplied by `alpha`, is not
/// interactable when `interactable` is false, and is not hit by the pointer when
/// `blocksRaycasts` is false. Groups above multiply in too, unless `ignoreParentGroups`.
class CanvasGroup : public Component {
public:
    /// 0 (invisible) to 1; tweened to fade panels and alerts.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
