#include "game/upkeep/RelicManager.h"

#include "engine/storage/Storage.h"
#include "game/core/SaveKeys.h"
#include "game/quests/QuestsManager.h"

using namespace engine;

namespace game {

namespace {
constexpr int kRelicQuestCode = 11;
constexpr size_t kRelicQuestStage = 9;
}  // namespace

bool RelicManager::IsRelicFeatureUnlocked() {
    const QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests) return false;
    for (const QuestRecord& quest : quests->allQuests) {
        if (quest.questCode != kRelicQuestCode) continue;
        return kRelicQuestStage < quest.isStateCompleteArr.size() && quest.isStateCompleteArr[kRelicQuestStage];
    }
    return false;
}

void RelicManager::Start() {
    CurrentActiveRelicType = RelicType::NONE;
    LoadRelicData();
}

void RelicManager::SaveRelicData() {
    Storage::Current().SetInt(SaveKeys::kRelicData, ToInt(CurrentActiveRelicType));
}

void RelicManager::LoadRelicData() {
    // A value outside the enumeration (a damaged or foreign save) means no relic.
    const int stored = Storage::Current().GetInt(SaveKeys::kRelicData);
    const bool known = stored >= 0 && stored < EnumCount<RelicType>();
    CurrentActiveRelicType = known ? static_cast<RelicType>(stored) : RelicType::NONE;
}

void RelicManager::ResetRelicData() {
    Storage::Current().SetInt(SaveKeys::kRelicData, ToInt(RelicType::NONE));
}

}  // namespace game
