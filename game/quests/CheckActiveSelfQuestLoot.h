#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Scenery that belongs to one quest stage: it shows only while the stage before it is
/// complete and its own stage is not (for the first stage: while that stage is not complete).
/// It checks each time it is enabled; the quest-loot manager re-checks it after every stage.
class CheckActiveSelfQuestLoot : public engine::Component {
public:
    /// The quest's code and the stage, counted from 1.
    int questRef = 0;
    int questStageNum = 1;

    void OnEnable() override;
    /// The rule above, read from the quests' progress; false without such a quest.
    bool ShouldShow() const;
};

}  // namespace game
