#pragma once

#include <string>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/fishing/FishPageSO.h"
#include "game/fishing/FishSO.h"

namespace game {

/// The fishing book's design data (data/design/fish.json): every fish, and the pages that show
/// them.
struct FishListSO {
    std::vector<FishSO> allFishArr;
    std::vector<FishPageSO> pages;

    /// Reads the file. Strict: a missing, unknown or mistyped field, an empty or repeated fish
    /// name, a page naming a fish the list lacks or a fish a second time, or a sprite or text key
    /// that `checks` does not know throws engine::DataError naming the file and the JSON path.
    static FishListSO Load(const std::string& path, const DesignNameChecks& checks);
    /// Reads one fish record of the file's "fish" array.
    static FishSO ReadFish(const engine::JsonReader& fish, const DesignNameChecks& checks);
};

}  // namespace game
