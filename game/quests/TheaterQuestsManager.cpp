/*
 * Switches two lists of scene objects against each other: with the relics unlocked the
 * post-complete objects are active and the pre-complete ones inactive, otherwise the reverse.
 * Nothing here polls, so the scene follows the relic state when UpdateBuildingState is called.
 */
#include "game/quests/TheaterQuestsManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {

ObjectRef<TheaterQuestsManager> TheaterQuestsManager::Instance;

void TheaterQuestsManager::Awake() {
    RegisterManager(Instance, *this, DuplicateAction::RemoveObject, "");
}

void TheaterQuestsManager::UpdateBuildingState() {
    ToggleGameobjectsDeco(RelicManager::IsRelicFeatureUnlocked());
}

void TheaterQuestsManager::ToggleGameobjectsDeco(bool isCompleted) {
    for (const auto& ref : postCompleteArr) {
        // An empty reference is skipped, so a gap in the list does no harm.
        if (SceneObject* object = ref.Get()) object->SetActive(isCompleted);
    }
    for (const auto& ref : preCompleteArr) {
        if (SceneObject* object = ref.Get()) object->SetActive(!isCompleted);
    }
}

}  // namespace game
