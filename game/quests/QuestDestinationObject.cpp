/*
 * Turns the player's entry into a trigger area into a reached destination: the entry is checked
 * against the quest's current stage, QuestsManager sets and saves the flag, and the first success
 * raises an alert and a sound. The flag lives in QuestsManager, so this component holds only the
 * identifiers needed to find it.
 */
#include "game/quests/QuestDestinationObject.h"

#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/quests/QuestLootManager.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

void QuestDestinationObject::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (IsDestinationStageCurrent()) DestinationReached();
}

bool QuestDestinationObject::IsDestinationStageCurrent() const {
    const QuestLootManager* loot = QuestLootManager::instance.Get();
    return loot && loot->IsCurrentStage(questCode, destinationQuestStage);
}

void QuestDestinationObject::DestinationReached() {
    QuestsManager* quests = QuestsManager::instance.Get();
    // False covers both an unknown name and a place already reached, so walking in again brings no
    // second alert.
    if (!quests || !quests->MarkDestinationReached(destinationName)) return;
    const QuestDestinationRecord* destination = quests->ReturnDestinationByName(destinationName);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowQuestAlertText(
            Localize("Alerts.ReachedDestinationPoint") + ": " +
            Localize(destination ? destination->destinationNameKey : destinationName));
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->pageTurnTwo);
}

}  // namespace game
