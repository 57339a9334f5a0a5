/*
 * Chooses loot by character level and creates it in the scene. SetLootGroups stores the groups and
 * prepares one template per item code, and has to run before anything can be thrown. A random drop
 * goes from the roll through ReturnLootPool, which finds the group for the level, to SpawnLoot,
 * which looks up the template. Chests take a whole pool and call SpawnLoot themselves.
 */
#include "game/items/LootManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/items/ItemsListSO.h"
#include "game/items/ItemsPrefabsSO.h"
#include "game/items/Loot.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

ObjectRef<LootManager> LootManager::instance;

namespace {

/// The world pick-up of `item`, flying out as loot when it is created.
ObjectTemplate LootTemplate(const ItemDef& item) {
    ObjectTemplate pickUp = ItemsPrefabsSO::WorldItemTemplate(item);
    // The original build function is captured by copy, so the new template does not depend on the
    // local pickUp. Loot is added after it has run, when the pick-up's own parts are already on
    // the object.
    return ObjectTemplate{pickUp.name, [build = pickUp.build](SceneObject& root) {
                              build(root);
                              root.AddComponent<Loot>();
                          }};
}

int CharacterLevel() {
    const XPManager* xp = XPManager::instance.Get();
    return xp ? xp->level : 1;
}

}  // namespace

void LootManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one LootManager script exists in the sccene!");
}

void LootManager::Start() {
    ResetLootArrToReturn();
    ResetLootGroupToReturn();
}

void LootManager::SetLootGroups(LootGroupManagerSO groups, const ItemsListSO& catalogue) {
    // The cached group and pool pointers point into this member, so they stay usable only while
    // the manager exists.
    lootGroupListSO = std::move(groups);
    lootPrefabs.clear();
    // Codes shared between pools or groups get a single template, and a code the catalogue does
    // not know gets none, so SpawnLoot returns nullptr for it.
    auto add = [&](int code) {
        const bool known = std::any_of(lootPrefabs.begin(), lootPrefabs.end(),
                                       [code](const LootPrefab& prefab) { return prefab.itemCode == code; });
        if (known) return;
        if (const ItemDef* item = catalogue.ReturnItemByCode(code))
            lootPrefabs.push_back({code, LootTemplate(*item)});
    };
    for (const LootGroupSO& group : lootGroupListSO.lootGroups) {
        for (const std::vector<int>* pool : {&group.monstersArr, &group.chestArr, &group.breakablesArr}) {
            for (int code : *pool) add(code);
        }
    }
}

int LootManager::GroupIndexForLevel(int level) {
    // Level 0 has to be refused here, because integer division would turn (0 - 1) / 10 into 0, the
    // first group. Levels 10 and 11 give 0 and 1, and 101 would give 10, past the last group.
    if (level < 1 || level > kLevelsPerGroup * LootGroupManagerSO::kGroupCount) return -1;
    return (level - 1) / kLevelsPerGroup;
}

const LootGroupSO* LootManager::ReturnGroupLootByLevelRange() {
    const int index = GroupIndexForLevel(CharacterLevel());
    lootGroupToReturn = index < 0 ? nullptr : &lootGroupListSO.lootGroups[index];
    return lootGroupToReturn;
}

const std::vector<int>* LootManager::ReturnLootPool(LootType type) {
    const LootGroupSO* group = ReturnGroupLootByLevelRange();
    // Cleared before the group check, so a failed lookup does not leave the previous pool
    // remembered.
    lootArrToReturn = nullptr;
    if (!group) return nullptr;
    switch (type) {
        case LootType::Monster:
            lootArrToReturn = &group->monstersArr;
            break;
        case LootType::Chest:
            lootArrToReturn = &group->chestArr;
            break;
        case LootType::Breakable:
            lootArrToReturn = &group->breakablesArr;
            break;
    }
    return lootArrToReturn;
}

SceneObject* LootManager::SpawnLoot(int itemCode, Vec2 position) const {
    if (!SceneManager::HasCurrent()) return nullptr;
    for (const LootPrefab& prefab : lootPrefabs) {
        if (prefab.itemCode == itemCode) {
            return &SceneManager::Current().Instantiate(prefab.prefab, nullptr,
                                                        {position.x, position.y, 0.0f});
        }
    }
    return nullptr;
}

SceneObject* LootManager::DropOneFromPool(LootType type, Vec2 position, int chancesToNoLoot,
                                          bool isChanceToDropLoot) {
    Random& random = Random::Shared();
    const int roll = random.Range(1, 10);  // 1 to 9
    // With chancesToNoLoot at 3, rolls 4 to 9 pass, six of nine. At 0 every roll passes and at 9
    // none does. The roll is drawn even when isChanceToDropLoot is false, so the shared random
    // sequence advances either way.
    if (!(chancesToNoLoot < roll && isChanceToDropLoot)) return nullptr;
    const std::vector<int>* pool = ReturnLootPool(type);
    // Entry 0 is never drawn, so a pool needs a second entry to throw anything.
    if (!pool || pool->size() < 2) return nullptr;
    // The upper bound is exclusive: a pool of four entries draws 1, 2 or 3.
    const int entry = random.Range(1, static_cast<int>(pool->size()));  // 1 to size - 1
    return SpawnLoot((*pool)[entry], position);
}

}  // namespace game
