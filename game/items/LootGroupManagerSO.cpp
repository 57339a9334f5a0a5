/*
 * Turns the loot JSON into ten validated groups. Load parses the document and hands each named
 * object to ReadGroup, which checks its label and calls ReadPool for its three lists. Item codes
 * are checked against the catalogue, so the catalogue has to be loaded first.
 */
#include "game/items/LootGroupManagerSO.h"

#include <fmt/format.h>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"
#include "game/items/ItemsListSO.h"

using namespace engine;

namespace game {
namespace {

std::vector<int> ReadPool(const JsonReader& group, std::string_view key, const ItemsListSO& catalogue) {
    std::vector<int> pool;
    // Order and duplicates are kept. Both matter: a chest throws the list as written, and a code
    // listed twice is twice as likely in a random draw.
    for (const auto& [value, path] : group.Array(key, true)) {
        if (!value->is_number_integer()) group.FailAt(path, "expected an item code (a whole number)");
        const int code = value->get<int>();
        if (!catalogue.Contains(code)) group.FailAt(path, fmt::format("there is no item with code {}", code));
        pool.push_back(code);
    }
    // One entry is enough here, although a pool used for random drops yields nothing until it has
    // a second.
    if (pool.empty()) group.Fail(key, "a pool needs at least one item");
    return pool;
}

LootGroupSO ReadGroup(const JsonReader& group, LootGroupLevelRange expected, const ItemsListSO& catalogue) {
    group.AllowOnly({"lootGroupRange", "monstersArr", "chestArr", "breakablesArr"});
    LootGroupSO loot;
    loot.lootGroupRange = ReadEnum<LootGroupLevelRange>(group, "lootGroupRange", "LootGroupLevelRange");
    // The label must agree with the key the group stands under, so swapping two groups' contents
    // fails at load instead of giving a level band the wrong loot.
    if (loot.lootGroupRange != expected) {
        group.Fail("lootGroupRange", fmt::format("this group is for range {}", EnumName(expected)));
    }
    loot.monstersArr = ReadPool(group, "monstersArr", catalogue);
    loot.chestArr = ReadPool(group, "chestArr", catalogue);
    loot.breakablesArr = ReadPool(group, "breakablesArr", catalogue);
    return loot;
}

}  // namespace

LootGroupManagerSO LootGroupManagerSO::Load(const std::string& path, const ItemsListSO& catalogue) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"lootGroupOne", "lootGroupTwo", "lootGroupThree", "lootGroupFour", "lootGroupFive",
                    "lootGroupSix", "lootGroupSeven", "lootGroupEight", "lootGroupNine", "lootGroupTen"});
    LootGroupManagerSO groups;
    for (int i = 0; i < kGroupCount; ++i) {
        // The index links three things: the key, the range value expected in the label, and the
        // slot that LootManager later picks by level.
        groups.lootGroups[i] =
            ReadGroup(root.Object(kGroupKeys[i]), static_cast<LootGroupLevelRange>(i), catalogue);
    }
    return groups;
}

}  // namespace game
