#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "game/core/DesignNameChecks.h"
#include "game/items/ItemsListSO.h"
#include "game/quests/QuestsManager.h"

namespace game {

/// Reading the quests and destinations of data/design/quests.json. Strict: a missing or
/// unknown field, a wrong type, a stage list whose length is not the quest's stageCount, a text
/// key or sprite that `checks` does not know, or a destination stage naming no destination
/// throws a DataError naming the file and the JSON path.
class QuestsListSO {
public:
    /// One quest record. Each stage's title and description keys are the quest's questNameKey
    /// and questDescriptionKey followed by the stage index.
    static QuestRecord ReadQuest(const engine::JsonReader& quest, const DesignNameChecks& checks);
    static QuestDestinationRecord ReadDestination(const engine::JsonReader& destination,
                                                  const DesignNameChecks& checks);
    /// Every destination stage names one of `destinations`; fails at the stage otherwise.
    static void CheckDestinations(const std::string& file, const std::vector<QuestRecord>& quests,
                                  const std::vector<QuestDestinationRecord>& destinations);
    /// Every collected and rewarded item is one the catalogue holds; fails at the stage otherwise.
    static void CheckItemCodes(const std::string& file, const std::vector<QuestRecord>& quests,
                               const ItemsListSO& catalogue);
};

}  // namespace game
