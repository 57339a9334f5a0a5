#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The saved part of a quest record: its name (the prefix of its stage keys) and its stage
/// flags. The game has no quest stages, rewards or texts: the flags are only loaded, saved and
/// reset.
struct QuestRecord {
    std::string questName;
    int questCode = 0;
    /// Stage i is complete; the only quest state that changes and is saved.
    std::vector<bool> isStateCompleteArr;
};

/// The saved part of a quest destination: its unique name (its key) and whether it was reached.
struct QuestDestinationRecord {
    std::string destinationName;
    bool isDestinationReached = false;
};

/// The saved flag of a building that a quest reward unlocks.
struct QuestUpgradeReward {
    bool isUpgraded = false;
};

/// The quests' progress: every stage flag, the five unlockable buildings and the destinations.
/// At start it loads them. Found on "_QuestsManager".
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

    void Awake() override;
    void Start() override;

    /// Loads every stage flag, the five unlock flags and every destination flag.
    void LoadQuestsProgressData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every stage flag (quest by quest, stage by stage), the five unlock flags (Armory,
    /// Potion, Tavern, GeneralStore, FishingHut) and every destination flag.
    void SaveQuestsProgressData();
    /// New game: the same keys stored as 0, clearing the stage and unlock flags in memory as it
    /// goes (the destinations' flags in memory are left).
    void ResetQuestProgressData();
};

}  // namespace game
