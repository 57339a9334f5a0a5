#pragma once

#include <string>
#include <vector>

#include "game/fishing/FishingMiniGameValuesSO.h"

namespace game {

struct ItemsListSO;

/// The fishing tuning of data/design/fishing.json: the catch threshold, the catch pool and the
/// minigame's values for PC and for phones and tablets.
struct FishingDesign {
    /// A roll of 1 to 10 at or above this catches something.
    int chancesToNoLoot = 8;
    /// Item codes of the catch pool. Entry 0 is never caught: the roll picks from entry 1 on.
    std::vector<int> randomLootObjectsArr;
    FishingMiniGameValuesSO miniGameValuesSO;

    /// Reads the file. Strict: a missing, unknown or mistyped field or a value out of range throws
    /// engine::DataError naming the file and the JSON path. A pool code from entry 1 on that the
    /// `catalogue` lacks is left out with a log line naming the file and the code, so the game
    /// still fishes from the rest (entry 0, never caught, is kept as it is).
    static FishingDesign Load(const std::string& path, const ItemsListSO& catalogue);
};

}  // namespace game
