#pragma once

#include "game/core/Enums.h"
#include "game/core/SingletonBase.h"

namespace game {

/// The one active relic and whether relics are unlocked. At start the active relic is NONE,
/// then loaded from the store. The game has no relic tab or relic effects: a new character
/// sets it back to NONE, nothing else changes it.
class RelicManager : public SingletonBase<RelicManager> {
public:
    static constexpr const char* kHostName = "_RelicManager";
    RelicType CurrentActiveRelicType = RelicType::NONE;
    RelicType CurrentSelectedRelicType = RelicType::NONE;

    void Start() override;

    /// The relics are unlocked once stage 10 (index 9) of the quest with code 11 is complete;
    /// false without a quests manager or such a quest.
    static bool IsRelicFeatureUnlocked();

    /// Stores the active relic under "RelicData".
    void SaveRelicData();
    /// Loads the active relic (an absent value reads 0, Movement_Speed).
    void LoadRelicData();
    /// Stores NONE under "RelicData"; the live value is left alone.
    void ResetRelicData();
};

}  // namespace game
