#include "game/quests/KillingQuestsManager.h"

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
    for (const auto& [enemy, name] : EnumTraits<EnemyName>::members) enemyKillsTrackerDic[enemy] = 0;
    for (auto& [enemy, kills] : enemyKillsTrackerDic)
        kills = Storage::Current().GetInt(SaveKeys::EnemyKills(enemy));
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
