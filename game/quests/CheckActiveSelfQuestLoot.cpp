/*
 * Switches scenery off on enabling unless its quest stage is the current one; it never switches
 * anything on.
 */
#include "game/quests/CheckActiveSelfQuestLoot.h"

#include "engine/scene/SceneObject.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

void CheckActiveSelfQuestLoot::OnEnable() {
    if (!ShouldShow()) sceneObject().SetActive(false);
}

bool CheckActiveSelfQuestLoot::ShouldShow() const {
    const QuestsManager* quests = QuestsManager::instance.Get();
    const QuestRecord* quest = quests ? quests->ReturnQuestByQuestNumericValue(questRef) : nullptr;
    if (!quest || questStageNum < 1 || questStageNum > static_cast<int>(quest->isStateCompleteArr.size()))
        return false;
    const auto stage = static_cast<size_t>(questStageNum - 1);
    // Stage 3 has index 2: flag 1 must be set and flag 2 clear. Stage 1 has no earlier flag to
    // read.
    const bool earlierDone = stage == 0 || quest->isStateCompleteArr[stage - 1];
    return earlierDone && !quest->isStateCompleteArr[stage];
}

}  // namespace game
