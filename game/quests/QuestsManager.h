#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
class LocalizedText;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// What one stage of a quest asks for (design data, data/design/quests.json).
struct QuestStage {
    QuestType questType = QuestType::Collecting;
    /// The stage's number counted from 1.
    int stageNum = 1;
    /// Label of the stage kind, shown before the word for quest.
    std::string stageTypeKey;
    /// Collecting: the item and how many.
    int itemCodeToCollect = -1;
    int itemAmountToCollect = 0;
    /// Kills: the enemy kind, its picture (atlas name and sprite) and how many.
    EnemyName enemyToKill = EnemyName::Slime;
    std::string enemySpriteName;
    const engine::Sprite* enemySprite = nullptr;
    int amountOfKillsReq = 0;
    /// Destination: the destination's unique name and the place's display name.
    std::string objectNameForDestination;
    std::string desObjectNameLocalizeKey;
};

/// What one stage grants on completion.
struct QuestRewards {
    QuestRewardType questRewardType = QuestRewardType::Coins;
    std::string questStageRewardIconName;
    const engine::Sprite* questStageRewardIcon = nullptr;
    /// Coins: the coins granted; Item: how many of the item.
    int rewardAmount = 0;
    /// Experience granted with every kind of reward.
    int xpRewardAmount = 0;
    /// Item: the item's code.
    int itemCodeReward = -1;
};

/// A quest: its name (the prefix of its stage keys), its code, its texts and its stages. The
/// per-stage lists are parallel, one entry per stage; only the stage flags change and are saved.
struct QuestRecord {
    std::string questName;
    int questCode = 0;
    std::string questImageName;
    const engine::Sprite* questImage = nullptr;
    std::string questHouseKey;
    /// Prefixes of the tracker's title and description keys: prefix + stage index.
    std::string questNameKey;
    std::string questDescriptionKey;
    /// The giver to return to.
    std::string NPCNameKey;
    std::vector<std::string> questStageNameArr;
    std::vector<std::string> questDescriptionArr;
    std::vector<QuestStage> questStagesTypesArr;
    std::vector<QuestRewards> questStageRewardTypeArr;
    /// Stage i is complete; the only quest state that changes and is saved.
    std::vector<bool> isStateCompleteArr;
};

/// A quest destination: its unique name (its saved key), its place's text and picture, and
/// whether it was reached.
struct QuestDestinationRecord {
    std::string destinationName;
    std::string destinationNameKey;
    std::string destinationImageName;
    const engine::Sprite* destinationImage = nullptr;
    bool isDestinationReached = false;
};

/// A building that a quest reward unlocks: its saved flag and the scene object that shows
/// once it is unlocked.
struct QuestUpgradeReward {
    bool isUpgraded = false;
    engine::ObjectRef<engine::SceneObject> buildingGO;
};

/// The progress of a quest's current stage, as the quest tab and the quest log show it.
struct QuestObjectiveProgress {
    /// The tab's progress count ("3 / 10"; empty for items and places).
    std::string trackText;
    /// The tab's objective line.
    std::string objectiveText;
    /// The quest log's line: the objective with its "complete" or "incomplete" tail.
    std::string trackerText;
    const engine::Sprite* objectiveIcon = nullptr;
    bool isMet = false;
};

/// The quests: the quest list and its stage flags, the quest tab, the completion check, the
/// rewards, the five unlockable buildings and the destinations. Stages are done strictly in
/// order. Found on "_QuestsManager".
class QuestsManager : public engine::Component {
public:
    static engine::ObjectRef<QuestsManager> instance;
    static constexpr const char* kHostName = "_QuestsManager";

    /// Every quest, in design order (the quest list's allQuests).
    std::vector<QuestRecord> allQuests;
    QuestUpgradeReward gameObjectToUnlockArmory;
    QuestUpgradeReward gameObjectToUnlockPotion;
    QuestUpgradeReward gameObjectToUnlockTavern;
    QuestUpgradeReward gameObjectToUnlockGeneralStore;
    QuestUpgradeReward gameObjectToUnlockFishingHut;
    /// Every quest destination of the scene.
    std::vector<QuestDestinationRecord> destionationGameObjectArr;

    // ---- The quest tab (scene data) -----------------------------------------------------
    engine::ObjectRef<engine::SceneObject> questUITabGO, completeBut, rewardsUIGO, objectivesGO;
    engine::ObjectRef<engine::Text> questNameText, questDescriptionText, curQuestTypeText,
        collectCurItemsTrackText, questStageObjecNameText, rewardAmountText, xpRewardAmountText;
    /// The complete button's label, which names its state.
    engine::ObjectRef<engine::LocalizedText> completeButLabel;
    engine::ObjectRef<engine::UIImage> questIcon, questRewardIcon, curStageObjeIcon, completeButImage;
    engine::Color completeColor{0.45f, 0.8f, 0.35f, 1.0f};
    engine::Color notCompleteColor{0.75f, 0.72f, 0.66f, 1.0f};
    /// Shown where an objective has no picture.
    const engine::Sprite* transSprite = nullptr;

    /// The quest shown in the tab (an index into allQuests; -1 none) and its current stage.
    int questTempHolder = -1;
    int questCurStageTempHolder = -1;
    /// Set while the shown collecting stage is met.
    bool isQuestCompleted = false;

    void Awake() override;
    /// Loads the progress, shows the unlocked buildings, sets the theatre's decorations and
    /// hides the tab.
    void Start() override;

    // ---- Showing and completing ---------------------------------------------------------
    /// Shows the quest with this code in the tab (the last in list order if several share it)
    /// and opens the tab; an unknown code does nothing.
    void DisplayCurrentQuestStage(int questCode);
    /// Fills the tab for the quest's current stage, or with the finished texts.
    void InitializeQuestInfo(const QuestRecord& quest);
    /// The tab's complete button: checks the shown quest's current stage and completes it, or
    /// shows "Alerts.NotAllObjectivesCompleted" and changes nothing.
    void CheckCompleteQuest();
    /// Grants one stage's reward unless that stage is already complete. Saves nothing itself:
    /// the completion stores the reward and the stage flag in one write.
    void GrantRewardForStageComplete(const QuestRecord& quest, int stageNum);
    void EnableQuestTab();
    void DisableQuestTab();
    void UpdateCompleteButtonState(bool isObjecDoneAndCanBeCompleted);

    // ---- Queries ------------------------------------------------------------------------
    /// The first quest with this code, or nullptr.
    const QuestRecord* ReturnQuestByQuestNumericValue(int questNumValue) const;
    /// The index of the quest's first stage not yet complete, or -1 when all are.
    static int ReturnCurrentStageIndex(const QuestRecord& quest);
    /// The progress of stage `stage` of the quest, read from the inventory, the kill counts
    /// and the destinations.
    QuestObjectiveProgress ReturnObjectiveProgress(const QuestRecord& quest, int stage) const;
    QuestDestinationRecord* ReturnDestinationByName(const std::string& destinationName);
    const QuestDestinationRecord* ReturnDestinationByName(const std::string& destinationName) const;
    /// Marks a destination reached and stores it; false when it was reached already or unknown.
    bool MarkDestinationReached(const std::string& destinationName);
    /// Quest code 1 finishes a stage by clearing every kill count.
    void CheckForArmoryQuestCompletionToResetKillCount(const QuestRecord& quest);

    /// Loads every stage flag, the five unlock flags and every destination flag.
    void LoadQuestsProgressData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every stage flag (quest by quest, stage by stage), the five unlock flags (Armory,
    /// Potion, Tavern, GeneralStore, FishingHut) and every destination flag.
    void SaveQuestsProgressData();
    /// New game: the same keys stored as 0, clearing the stage and unlock flags in memory as it
    /// goes (the destinations' flags in memory are left).
    void ResetQuestProgressData();

private:
    bool IsStageObjectiveMet(const QuestRecord& quest, int stage) const;
    void TakeStageObjective(const QuestRecord& quest, int stage);
    void AnnounceStageComplete(const QuestRecord& quest, int stage) const;
    void FinishStage(QuestRecord& quest, int stage);
    void GrantItemReward(const QuestRewards& reward);
    void GrantUpgradeReward(int questCode);
    void UnlockBuilding(QuestUpgradeReward& building, size_t buffPosition);
    /// The fox companion's abilities open with the fox quest's upgrade reward.
    void GrantFoxUnlockReward();
    void ShowUnlockedBuildings();
    void WorldAlert(const std::string& key) const;
};

}  // namespace game
