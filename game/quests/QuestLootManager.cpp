/*
 * Works out a quest's current stage from its completion flags and switches search spots and stage
 * scenery on or off to match. No stage is cached, so the objects have to be refreshed whenever a
 * flag changes, as QuestsManager does after finishing a stage.
 */
#include "game/quests/QuestLootManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/quests/CheckActiveSelfQuestLoot.h"
#include "game/quests/QuestLootItem.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

ObjectRef<QuestLootManager> QuestLootManager::instance;

void QuestLootManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one QuestLootManager exists in the scene!");
}

void QuestLootManager::Start() {
    UpdateAllGameLootObjectsState();
}

void QuestLootManager::UpdateAllGameLootObjectsState() {
    for (const ObjectRef<QuestLootItem>& ref : allQuestItemLootObjectsArr) {
        if (QuestLootItem* spot = ref.Get())
            spot->sceneObject().SetActive(IsCurrentStage(spot->questRef, spot->questStageNum));
    }
    for (const ObjectRef<CheckActiveSelfQuestLoot>& ref : stageSceneryArr) {
        if (CheckActiveSelfQuestLoot* scenery = ref.Get())
            scenery->sceneObject().SetActive(scenery->ShouldShow());
    }
}

int QuestLootManager::ReturnCurrentStage(const QuestRecord& quest) {
    // Adding 1 to the index leaves 0 free for a finished quest: flags true, false, false give 2,
    // and three true flags give 0.
    for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
        if (!quest.isStateCompleteArr[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool QuestLootManager::IsCurrentStage(int questCode, int stageNum) const {
    const QuestsManager* quests = QuestsManager::instance.Get();
    // Stage numbers below 1 are refused, because 0 would otherwise match a finished quest.
    if (!quests || stageNum < 1) return false;
    for (const QuestRecord& quest : quests->allQuests) {
        if (quest.questCode == questCode) return ReturnCurrentStage(quest) == stageNum;
    }
    return false;
}

}  // namespace game
