/*
 * Fills the quest log's shared detail panel for one list entry and colours that entry's
 * background. ShowQuest resets the panel, finds the current stage, writes its images and texts,
 * and then passes the quest to QuestsManager, which works out the objective's progress and sends
 * the progress text back to the tracker.
 */
#include "game/quests/QuestTrackerUI.h"

#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDef.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/QuestsTrackerManager.h"

using namespace engine;

namespace game {

void QuestTrackerUI::Start() {
    isTracked = false;
}

void QuestTrackerUI::ShowQuest() {
    QuestsTrackerManager* tracker = QuestsTrackerManager::instance.Get();
    QuestsManager* quests = QuestsManager::instance.Get();
    if (!tracker || !quests) return;
    // The reset comes before the checks, so an entry with no quest or a finished one does not
    // leave the previous quest's details on the panel.
    tracker->ResetDetailPanel();
    if (curQuest < 0 || curQuest >= static_cast<int>(quests->allQuests.size())) return;
    const QuestRecord& quest = quests->allQuests[static_cast<size_t>(curQuest)];
    const int p = QuestsManager::ReturnCurrentStageIndex(quest);
    if (p < 0) return;
    const size_t stage = static_cast<size_t>(p);
    const QuestRewards& reward = quest.questStageRewardTypeArr[stage];
    if (UIImage* image = tracker->questImg.Get()) image->sprite = quest.questImage;
    if (UIImage* image = tracker->rewardImgOne.Get()) image->sprite = reward.questStageRewardIcon;
    if (UIImage* image = tracker->rewardImgTwo.Get()) image->sprite = tracker->xpSprite;
    auto write = [](const ObjectRef<Text>& ref, const std::string& value) {
        if (Text* text = ref.Get()) text->text = value;
    };
    write(tracker->questRewards, GetTextRewardString(reward));
    // The text keys end in the index counted from 0, while the player sees the stage counted from
    // 1: for the third stage p is 2, the key ends in 2 and the text shows 3.
    write(tracker->questStage, "'" + Localize(quest.questNameKey + std::to_string(p)) + "' (" +
                                   Localize("Quests.General.Stage") + ": " + std::to_string(p + 1) + ") " +
                                   Localize("Quests.From") + ": " + Localize(quest.questHouseKey));
    write(tracker->questDesc, Localize(quest.questDescriptionKey + std::to_string(p)));
    write(tracker->questObj, "(" + Localize(quest.questStagesTypesArr[stage].stageTypeKey) + " " +
                                 Localize("QuestsGeneral.Quest") + ")");
    // CheckCompleteQuest acts on the quest this index names, so it has to follow the entry shown
    // here.
    quests->questTempHolder = curQuest;
    quests->InitializeQuestInfo(quest);
}

void QuestTrackerUI::UpdateBgImageQuestCompleted() {
    const QuestsTrackerManager* tracker = QuestsTrackerManager::instance.Get();
    // Without a tracker there is no completion colour to read, so the background falls back to
    // white, the same as in progress.
    if (UIImage* image = bgImage.Get()) image->color = tracker ? tracker->completeColor : Color::White();
}

void QuestTrackerUI::UpdateBgImageQuestInProgress() {
    if (UIImage* image = bgImage.Get()) image->color = Color::White();
}

std::string QuestTrackerUI::GetTextRewardString(const QuestRewards& questReward) {
    // The opening words and the XP ending are shared by the three kinds of reward; only the middle
    // part differs.
    const std::string head =
        Localize("Quests.General.Rewards") + ": " + Localize("Quests.General.YouWillGet") + " ";
    const std::string tail = " " + Localize("Quests.General.And") + " " +
                             std::to_string(questReward.xpRewardAmount) + " " + Localize("Quests.GeneralXP");
    switch (questReward.questRewardType) {
        case QuestRewardType::Coins:
            return head + std::to_string(questReward.rewardAmount) + " " + Localize("Quests.General.Coins") +
                   tail;
        case QuestRewardType::Item: {
            const InventoryManager* inventory = InventoryManager::instance.Get();
            const ItemDef* item =
                inventory ? inventory->ReturnItemScriptByItemCode(questReward.itemCodeReward) : nullptr;
            // An item that cannot be looked up is named by its code, so the sentence still has
            // something to show.
            const std::string name =
                item ? Localize(item->localNameKey) : std::to_string(questReward.itemCodeReward);
            return head + std::to_string(questReward.rewardAmount) + " '" + name + "'" + tail;
        }
        case QuestRewardType::Upgrade:
            return head + Localize("Quests.GeneralUnlockUpgrade") + tail;
    }
    return "";
}

}  // namespace game
