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

// ---- Saved state -------------------------------------------------------------------------

namespace {

/// The five unlockable buildings in the order the saved game writes them.
template <typename Visit>
void ForEachUnlock(QuestsManager& quests, Visit visit) {
    visit(SaveKeys::kArmoryUnlock, quests.gameObjectToUnlockArmory);
    visit(SaveKeys::kPotionUnlock, quests.gameObjectToUnlockPotion);
    visit(SaveKeys::kTavernUnlock, quests.gameObjectToUnlockTavern);
    visit(SaveKeys::kGeneralStoreUnlock, quests.gameObjectToUnlockGeneralStore);
    visit(SaveKeys::kFishingHutUnlock, quests.gameObjectToUnlockFishingHut);
}

}  // namespace

void QuestsManager::SaveQuestsProgressData() {
    SaveKeys::WriteGroup([this] {
        for (const QuestRecord& quest : allQuests) {
            for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
                SaveKeys::WriteFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)),
                                    quest.isStateCompleteArr[i]);
            }
        }
        ForEachUnlock(*this, [](const char* key, const QuestUpgradeReward& unlock) {
            SaveKeys::WriteFlag(key, unlock.isUpgraded);
        });
        for (const QuestDestinationRecord& destination : destionationGameObjectArr) {
            SaveKeys::WriteFlag(destination.destinationName, destination.isDestinationReached);
        }
    });
}

void QuestsManager::ResetQuestProgressData() {
    SaveKeys::WriteGroup([this] {
        for (QuestRecord& quest : allQuests) {
            for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
                SaveKeys::WriteFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)), false);
                quest.isStateCompleteArr[i] = false;
            }
        }
        ForEachUnlock(*this, [](const char* key, QuestUpgradeReward& unlock) {
            SaveKeys::WriteFlag(key, false);
            unlock.isUpgraded = false;
        });
        for (const QuestDestinationRecord& destination : destionationGameObjectArr) {
            SaveKeys::WriteFlag(destination.destinationName, false);
        }
    });
}

}  // namespace game
