/*
 * Runs the quest log tab, which the L key opens and closes. Opening pairs the unfinished quests
 * with a fixed list of entry widgets, and closing breaks those pairs again. The link is the state
 * kept on each entry: isTracked says it holds a quest and curQuest says which one, and the later
 * lookup by quest name depends on both being kept in step with the tab. Progress text and entry
 * colours are pushed in from outside through the last two methods.
 */
#include "game/quests/QuestsTrackerManager.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/quests/QuestTrackerUI.h"
#include "game/quests/QuestsManager.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace game {

ObjectRef<QuestsTrackerManager> QuestsTrackerManager::instance;

namespace {

void Write(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

void Show(const ObjectRef<UIImage>& ref, const Sprite* sprite) {
    if (UIImage* image = ref.Get()) image->sprite = sprite;
}

}  // namespace

void QuestsTrackerManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void QuestsTrackerManager::Update() {
    if (!Input::GetKeyUp(Key::L)) return;
    // Without this check, typing the letter L into a text field would toggle the log.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        if (SceneObject* splash = animations->splashImageGO.Get(); splash && splash->ActiveInHierarchy())
            return;
    }
    ToggleTab();
}

bool QuestsTrackerManager::IsQuestTrackerTabOpen() const {
    // The open state is read from the scene object, not from a flag kept here, so a tab hidden by
    // other code also counts as closed. An unset tab reads as closed too.
    const SceneObject* tab = questsLogTabGO.Get();
    return tab && tab->ActiveInHierarchy();
}

void QuestsTrackerManager::ToggleTab() {
    if (IsQuestTrackerTabOpen()) {
        CloseTab();
    } else {
        OpenTab();
    }
}

void QuestsTrackerManager::OpenTab() {
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::QuestsTrack);
    } else if (SceneObject* tab = questsLogTabGO.Get()) {
        tab->SetActive(true);
    }
    const QuestsManager* quests = QuestsManager::instance.Get();
    if (quests) {
        size_t next = 0;
        // The two indices advance separately: q walks the quests, next walks the entries, and a
        // finished quest uses up no entry. If quest 0 is finished and quests 1 and 2 are not,
        // entries 0 and 1 receive curQuest 1 and 2. Quests beyond the number of entries are not
        // listed.
        for (size_t q = 0; q < quests->allQuests.size() && next < questTrackUIArr.size(); ++q) {
            const QuestRecord& quest = quests->allQuests[q];
            const int stage = QuestsManager::ReturnCurrentStageIndex(quest);
            if (stage < 0) continue;
            QuestTrackerUI* entry = questTrackUIArr[next++].Get();
            if (!entry) continue;
            entry->sceneObject().SetActive(true);
            Write(entry->questNameText, Localize(quest.questStageNameArr[static_cast<size_t>(stage)]));
            // This is a position in allQuests, not a questCode.
            entry->curQuest = static_cast<int>(q);
            entry->isTracked = true;
        }
    }
    // Entries left without a quest are hidden. This relies on CloseTab having cleared isTracked
    // since the last opening.
    for (const auto& ref : questTrackUIArr) {
        if (QuestTrackerUI* entry = ref.Get(); entry && !entry->isTracked)
            entry->sceneObject().SetActive(false);
    }
    // Showing each tracked quest once colours its entry.
    for (const auto& ref : questTrackUIArr) {
        if (QuestTrackerUI* entry = ref.Get(); entry && entry->isTracked) entry->ShowQuest();
    }
    // Must follow the ShowQuest pass, so that the panel starts on the prompt to pick a mission.
    ResetDetailPanel();
    Write(questLogTopTitleText, Localize("Quests.General.QuestsLog"));
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Questingtab);
}

void QuestsTrackerManager::CloseTab() {
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->CloseAllTabs();
    } else if (SceneObject* tab = questsLogTabGO.Get()) {
        tab->SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    for (const auto& ref : questTrackUIArr) {
        if (QuestTrackerUI* entry = ref.Get()) {
            entry->sceneObject().SetActive(true);
            entry->isTracked = false;
            // -1 marks the entry as empty, and the lookup by name skips it.
            entry->curQuest = -1;
        }
    }
    ResetDetailPanel();
}

void QuestsTrackerManager::ResetDetailPanel() {
    Write(questStage, Localize("Quests.General.PickAMission") + ". . .");
    Write(questDesc, "");
    Write(questObj, "");
    Write(questProgress, "");
    Write(questRewards, "");
    Show(rewardImgOne, transSprite);
    Show(rewardImgTwo, transSprite);
    Show(questImg, transSprite);
}

QuestTrackerUI* QuestsTrackerManager::ReturnQuestTrackerUIByQuestName(const std::string& questName) const {
    const QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests) return nullptr;
    for (const auto& ref : questTrackUIArr) {
        QuestTrackerUI* entry = ref.Get();
        // The range check has to come before the cast below, since -1 cast to size_t would index
        // far past the end.
        if (!entry || entry->curQuest < 0 || entry->curQuest >= static_cast<int>(quests->allQuests.size()))
            continue;
        if (quests->allQuests[static_cast<size_t>(entry->curQuest)].questName == questName) return entry;
    }
    return nullptr;
}

void QuestsTrackerManager::UpdateQuestProgressText(const std::string& text) {
    Write(questProgress, text);
}

void QuestsTrackerManager::ColourQuestEntry(const std::string& questName, bool isMet) {
    // With the tab closed no entry holds a current quest, so there is nothing to colour.
    if (!IsQuestTrackerTabOpen()) return;
    QuestTrackerUI* entry = ReturnQuestTrackerUIByQuestName(questName);
    if (!entry) return;
    if (isMet) {
        entry->UpdateBgImageQuestCompleted();
    } else {
        entry->UpdateBgImageQuestInProgress();
    }
}

}  // namespace game
