#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

struct QuestRecord;
class CheckActiveSelfQuestLoot;
class QuestLootItem;

/// Answers which stage of a quest is the current one, for the things in the world that only
/// give or show something during one stage (a tree that yields mystical wood, a search spot).
/// The quests' progress itself is QuestsManager's; this manager keeps nothing of its own.
/// Found on "_QuestLootManager".
class QuestLootManager : public engine::Component {
public:
    static engine::ObjectRef<QuestLootManager> instance;
    static constexpr const char* kHostName = "_QuestLootManager";

    /// Every search spot (scene data).
    std::vector<engine::ObjectRef<QuestLootItem>> allQuestItemLootObjectsArr;
    /// Every piece of scenery that belongs to one stage (scene data).
    std::vector<engine::ObjectRef<CheckActiveSelfQuestLoot>> stageSceneryArr;

    void Awake() override;
    void Start() override;

    /// The current stage of a quest, counted from 1: its first stage not yet complete; 0 when
    /// every stage is complete.
    static int ReturnCurrentStage(const QuestRecord& quest);
    /// True exactly when `stageNum` (counted from 1) is the current stage of the quest with this
    /// code; false without a quests manager or such a quest.
    bool IsCurrentStage(int questCode, int stageNum) const;
    /// Shows each search spot exactly while its stage is current, and each piece of stage
    /// scenery by its rule.
    void UpdateAllGameLootObjectsState();
};

}  // namespace game
