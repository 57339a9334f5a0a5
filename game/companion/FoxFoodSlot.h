#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// One snack entry of the fox's panel: clicking it selects the snack to feed.
class FoxFoodSlot : public engine::Component {
public:
    /// 1, 2 or 3.
    int foxFoodNum = 1;
    /// The highlight shown while this snack is selected.
    engine::ObjectRef<engine::SceneObject> selectedImage;

    void SelectPetFoodSlot();
    void SetSelected(bool selected);
};

}  // namespace game
