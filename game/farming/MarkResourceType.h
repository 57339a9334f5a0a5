#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/core/Enums.h"

namespace game {

/// Marks a tree as one that yields a quest item instead of wood while a quest stage asks for
/// it (see ResourceObject::IsWoodResourceIsMysticalWood). Sits on the tree's object beside its
/// ResourceObject.
class MarkResourceType : public engine::Component {
public:
    ResourceQuestLoot resourceQuestLoot = ResourceQuestLoot::MysticalWood;
    /// The mystical wood pick-up.
    engine::ObjectTemplate magicalWoodPrefab;
    /// The code of the quest that asks for it, and the stage (counted from 1) during which the
    /// tree yields it.
    int questRef = 0;
    int questStageNum = 0;
};

}  // namespace game
