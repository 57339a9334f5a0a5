/*
 * Turns a quest's progress into a row of visible objects, refreshed once at Start; nothing here
 * watches the quest, so later progress needs another UpdateArtifactsDisplay call.
 */
#include "game/upkeep/ArtifactsDisplayManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

ObjectRef<ArtifactsDisplayManager> ArtifactsDisplayManager::instance;

void ArtifactsDisplayManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ArtifactsDisplayManager exists in the scene!");
}

void ArtifactsDisplayManager::Start() {
    UpdateArtifactsDisplay();
}

int ArtifactsDisplayManager::ReturnCurrentStageNum() const {
    const QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests) return 0;
    for (const QuestRecord& quest : quests->allQuests) {
        if (quest.questCode != questRef) continue;
        // Counts completed flags wherever they stand: {true, false, true} gives 2.
        return static_cast<int>(
            std::count(quest.isStateCompleteArr.begin(), quest.isStateCompleteArr.end(), true));
    }
    return 0;
}

void ArtifactsDisplayManager::UpdateArtifactsDisplay() {
    const int stages = ReturnCurrentStageNum();
    for (size_t i = 0; i < artifactsArr.size(); ++i) {
        // With 2 stages, artifacts 0 and 1 show and the rest hide; an empty reference is skipped
        // but keeps its index.
        if (SceneObject* artifact = artifactsArr[i].Get()) artifact->SetActive(static_cast<int>(i) < stages);
    }
}

}  // namespace game
