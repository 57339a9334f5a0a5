#pragma once

#include <vector>

#include "game/core/Enums.h"

namespace game {

/// One loot group: what can be thrown for characters of one band of ten levels. Each pool
/// lists catalogue item codes (coins are catalogue items too), thrown as loot objects.
struct LootGroupSO {
    LootGroupLevelRange lootGroupRange = LootGroupLevelRange::One;
    /// Killed enemies throw one entry of it; entry 0 is never chosen.
    std::vector<int> monstersArr;
    /// An opened loot chest throws every entry, in order.
    std::vector<int> chestArr;
    /// Broken pots, boxes and grass throw one entry of it; entry 0 is never chosen.
    std::vector<int> breakablesArr;
};

}  // namespace game
