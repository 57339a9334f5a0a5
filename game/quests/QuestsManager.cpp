#include "game/quests/QuestsManager.h"

#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<QuestsManager> QuestsManager::instance;

void QuestsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void QuestsManager::Start() {
    LoadQuestsProgressData();
}

void QuestsManager::LoadQuestsProgressData() {
    for (QuestRecord& quest : allQuests) {
        for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
            quest.isStateCompleteArr[i] =
                SaveKeys::ReadFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)));
        }
    }
    gameObjectToUnlockArmory.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kArmoryUnlock);
    gameObjectToUnlockPotion.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kPotionUnlock);
    gameObjectToUnlockTavern.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kTavernUnlock);
    gameObjectToUnlockGeneralStore.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kGeneralStoreUnlock);
    gameObjectToUnlockFishingHut.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kFishingHutUnlock);
    for (QuestDestinationRecord& destination : destionationGameObjectArr) {
        destination.isDestinationReached = SaveKeys::ReadFlag(destination.destinationName);
    }
}

}  // namespace game
