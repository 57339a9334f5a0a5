#pragma once

#include <array>
#include <string>

#include "game/items/LootGroupSO.h"

namespace game {

struct ItemsListSO;

/// The ten loot groups, one per ten levels: lootGroups[0] is "lootGroupOne" (levels 1 to 10),
/// lootGroups[9] "lootGroupTen" (91 to 100). Read from data/design/loot.json.
struct LootGroupManagerSO {
    static constexpr int kGroupCount = 10;
    /// The groups' names in the file, in level order.
    static constexpr std::array<const char*, kGroupCount> kGroupKeys{
        "lootGroupOne", "lootGroupTwo",   "lootGroupThree", "lootGroupFour", "lootGroupFive",
        "lootGroupSix", "lootGroupSeven", "lootGroupEight", "lootGroupNine", "lootGroupTen"};

    std::array<LootGroupSO, kGroupCount> lootGroups{};

    /// Reads the file strictly: all ten groups and nothing else, each with its own range label
    /// and three pools of item codes known to `catalogue`. Throws engine::DataError naming the
    /// file, the JSON path and the problem.
    static LootGroupManagerSO Load(const std::string& path, const ItemsListSO& catalogue);
};

}  // namespace game
