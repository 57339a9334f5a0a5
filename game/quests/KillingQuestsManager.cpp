/*
 * Keeps the kill counts in one map that is filled at start and afterwards changed in memory by
 * kills, by completed stages and by the armory reset. A kill is written to the store straight
 * away, while lowering or zeroing the counts in memory leaves the storing to the caller. The
 * lookups use find and so add no entries, which means saving and resetting write the same set of
 * keys that the load created.
 */
#include "game/quests/KillingQuestsManager.h"

#include <algorithm>

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<KillingQuestsManager> KillingQuestsManager::instance;

void KillingQuestsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void KillingQuestsManager::Start() {
    LoadKillingQuestsInfoData();
}

void KillingQuestsManager::LoadKillingQuestsInfoData() {
    enemyKillsTrackerDic.clear();
    // The zero entries must exist first, because the loading loop only walks entries already in
    // the map.
    for (const auto& [enemy, name] : EnumTraits<EnemyName>::members) enemyKillsTrackerDic[enemy] = 0;
    for (auto& [enemy, kills] : enemyKillsTrackerDic)
        kills = Storage::Current().GetInt(SaveKeys::EnemyKills(enemy));
}

void KillingQuestsManager::AddEnemyKillCount(EnemyName enemyName) {
    if (auto it = enemyKillsTrackerDic.find(enemyName); it != enemyKillsTrackerDic.end()) ++it->second;
    SaveKillingQuestTrackerInfo();
}

int KillingQuestsManager::ReturnEnemyKillCount(EnemyName enemyName) const {
    auto it = enemyKillsTrackerDic.find(enemyName);
    // The -1 keeps an unlisted kind apart from a listed kind with no kills yet.
    return it == enemyKillsTrackerDic.end() ? -1 : it->second;
}

void KillingQuestsManager::ReduceKillsCount(EnemyName enemyName, int killsToReduce) {
    auto it = enemyKillsTrackerDic.find(enemyName);
    if (it == enemyKillsTrackerDic.end()) return;
    // The inner max turns a negative request into no change and the outer one stops at 0: 7 kills
    // less 5 leaves 2, 3 less 5 leaves 0.
    it->second = std::max(0, it->second - std::max(0, killsToReduce));
}

void KillingQuestsManager::ResetEnemiesKills() {
    for (auto& entry : enemyKillsTrackerDic) entry.second = 0;
}

// ---- Saved state -------------------------------------------------------------------------

void KillingQuestsManager::SaveKillingQuestTrackerInfo() {
    SaveKeys::WriteGroup([this] {
        for (const auto& [enemy, count] : enemyKillsTrackerDic)
            Storage::Current().SetInt(SaveKeys::EnemyKills(enemy), count);
    });
}

void KillingQuestsManager::ResetAllKillingQuestTrackerInfo() {
    SaveKeys::WriteGroup([this] {
        for (const auto& entry : enemyKillsTrackerDic)
            Storage::Current().SetInt(SaveKeys::EnemyKills(entry.first), 0);
    });
}

}  // namespace game
