#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

/// One ability entry of the fox's panel: clicking it selects the ability and shows what it does.
class FoxSkillSlot : public engine::Component {
public:
    FoxSkill foxSkill = FoxSkill::NONE;
    /// The highlight shown while this ability is selected.
    engine::ObjectRef<engine::SceneObject> selectedBg;

    void SelectFoxSkillSlot();
    void SetSelected(bool selected);
};

}  // namespace game
