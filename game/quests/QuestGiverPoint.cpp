/*
 * Ties a trigger area to one quest through its code: on each update the marker follows whether the
 * quest has an open stage, and the open button follows the player's entry and exit. Opening hands
 * the code to QuestsManager, which fills and shows a tab shared with other boards.
 */
#include "game/quests/QuestGiverPoint.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

void QuestGiverPoint::Start() {
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(false);
    Update();
}

void QuestGiverPoint::Update() {
    SceneObject* marker = markerGO.Get();
    if (!marker) return;
    const bool show = HasOpenStage();
    // SetActive is called only on a change, since this check runs on every update.
    if (marker->ActiveSelf() != show) marker->SetActive(show);
}

bool QuestGiverPoint::HasOpenStage() const {
    const QuestsManager* quests = QuestsManager::instance.Get();
    const QuestRecord* quest = quests ? quests->ReturnQuestByQuestNumericValue(questCode) : nullptr;
    return quest && QuestsManager::ReturnCurrentStageIndex(*quest) >= 0;
}

void QuestGiverPoint::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = true;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(true);
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(true);
}

void QuestGiverPoint::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = false;
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(false);
    QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests) return;
    const QuestRecord* shown =
        quests->questTempHolder >= 0 && quests->questTempHolder < static_cast<int>(quests->allQuests.size())
            ? &quests->allQuests[static_cast<size_t>(quests->questTempHolder)]
            : nullptr;
    SceneObject* tab = quests->questUITabGO.Get();
    // Leaving must not close the shared tab while it shows another quest. The ActiveSelf test
    // matters too, because DisableQuestTab plays its click before it looks whether the tab is
    // open.
    if (shown && shown->questCode == questCode && tab && tab->ActiveSelf()) quests->DisableQuestTab();
}

void QuestGiverPoint::OpenQuest() {
    if (QuestsManager* quests = QuestsManager::instance.Get()) quests->DisplayCurrentQuestStage(questCode);
}

}  // namespace game
