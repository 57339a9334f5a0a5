#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/core/Enums.h"
#include "game/items/LootGroupManagerSO.h"

namespace engine {
class SceneObject;
}

namespace game {

struct ItemsListSO;

/// What the world throws as loot: ten loot groups, one per ten levels of the character, each
/// with a pool for killed enemies, one for loot chests and one for breakables. It also holds
/// the loot templates: every pooled item as a world pick-up that flies out (Loot) when
/// created. Found on "_LootManager".
class LootManager : public engine::Component {
public:
    static engine::ObjectRef<LootManager> instance;
    static constexpr const char* kHostName = "_LootManager";
    /// Levels per loot group.
    static constexpr int kLevelsPerGroup = 10;

    struct LootPrefab {
        int itemCode = -1;
        engine::ObjectTemplate prefab;
    };

    LootGroupManagerSO lootGroupListSO;
    /// One template per distinct item code of the pools.
    std::vector<LootPrefab> lootPrefabs;
    /// The last pool and group returned (nullptr: none, or cleared).
    const std::vector<int>* lootArrToReturn = nullptr;
    const LootGroupSO* lootGroupToReturn = nullptr;

    void Awake() override;
    /// Clears the two caches.
    void Start() override;

    /// Takes the groups and builds a loot template for every item they name from the
    /// catalogue's world pick-ups. Call while building the scene.
    void SetLootGroups(LootGroupManagerSO groups, const ItemsListSO& catalogue);

    /// The group for the character's current level (level 1 without levels): 1 to 10 the
    /// first, 91 to 100 the tenth; nullptr outside 1 to 100. Remembered in lootGroupToReturn.
    const LootGroupSO* ReturnGroupLootByLevelRange();
    /// The pool of `type` in the current level's group, remembered in lootArrToReturn;
    /// nullptr without a group or for a value outside the three types.
    const std::vector<int>* ReturnLootPool(LootType type);
    void ResetLootArrToReturn() { lootArrToReturn = nullptr; }
    void ResetLootGroupToReturn() { lootGroupToReturn = nullptr; }

    /// Creates the loot object of `itemCode` at a world position, as a root of the current
    /// scene; it then flies out on its own. nullptr when the code has no loot template. Call
    /// during a frame.
    engine::SceneObject* SpawnLoot(int itemCode, engine::Vec2 position) const;

    /// Throws at most one random entry of the current level's pool of `type` at `position`
    /// after the no-loot roll: an integer from 1 to 9 is drawn, and loot drops only when
    /// `chancesToNoLoot` is below it and `isChanceToDropLoot` is set. The entry is then drawn
    /// from 1 to the pool's length minus 1, so entry 0 is never chosen (a pool of one entry
    /// throws nothing). Returns the created object or nullptr.
    engine::SceneObject* DropOneFromPool(LootType type, engine::Vec2 position, int chancesToNoLoot,
                                         bool isChanceToDropLoot);

    /// The group index for a level (0 for 1 to 10 ... 9 for 91 to 100), or -1 outside 1 to 100.
    static int GroupIndexForLevel(int level);
};

}  // namespace game
