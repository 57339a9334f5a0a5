#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace game {

/// Kills counted for kill quests, one count per enemy kind. At start it fills one entry per
/// EnemyName member (in member order), each 0, then loads each from the store. Found on
/// "_QuestsManager".
class KillingQuestsManager : public engine::Component {
public:
    static engine::ObjectRef<KillingQuestsManager> instance;
    static constexpr const char* kHostName = "_QuestsManager";

    /// Ordered by the members' values, which is member order.
    std::map<EnemyName, int32_t> enemyKillsTrackerDic;

    void Awake() override;
    void Start() override;

    /// Fills the dictionary with every enemy kind and loads each count (key: the member name).
    void LoadKillingQuestsInfoData();

    /// An enemy's death: one more kill of its kind (a kind not in the dictionary adds nothing),
    /// then every count is stored at once, so a crash right after keeps the kill.
    void AddEnemyKillCount(EnemyName enemyName);
    /// The kills of one kind, or -1 for a kind not in the dictionary.
    int ReturnEnemyKillCount(EnemyName enemyName) const;
    /// A completed kill stage takes its kills: the count falls by `killsToReduce`, never below
    /// 0, so the surplus counts toward later stages. Not stored here: the stage's completion
    /// stores the counts together with the stage.
    void ReduceKillsCount(EnemyName enemyName, int killsToReduce);
    /// Every count to 0 in memory (the armory quest's stages).
    void ResetEnemiesKills();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes one count per entry of the dictionary (every counted kill).
    void SaveKillingQuestTrackerInfo();
    /// Stores 0 for every entry (new game; the armory quest resets the counts). The counts in
    /// memory are not touched.
    void ResetAllKillingQuestTrackerInfo();
};

}  // namespace game
