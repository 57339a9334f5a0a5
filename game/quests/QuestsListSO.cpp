/*
 * Turns parsed JSON into quest and destination records and throws on bad data instead of repairing
 * it. ReadQuest reads the quest's own fields, then each stage with its reward, and fills the
 * per-stage vectors in step so that one index serves them all. The two list checks work on records
 * already read, because they compare stages with the destinations and with the item catalogue.
 * Sprites are recorded here by name only.
 */
#include "game/quests/QuestsListSO.h"

#include <fmt/format.h>

#include "engine/core/DataError.h"
#include "game/core/ReadEnum.h"

using namespace engine;

namespace game {
namespace {

// Upper bound for amounts and item codes. It fits in an int, so the casts from the 64-bit reads
// lose nothing.
constexpr int64_t kMaxAmount = 100000;

std::string TextKey(const JsonReader& reader, std::string_view key, const DesignNameChecks& checks) {
    return CheckedTextKey(reader, key, checks);
}

// The kind is read first because it decides which further fields are required. A field of another
// kind passes AllowOnly but is not read, and the record keeps its default there.
QuestRewards ReadReward(const JsonReader& reward, const DesignNameChecks& checks) {
    reward.AllowOnly({"questRewardType", "rewardIcon", "rewardAmount", "xpRewardAmount", "itemCode"});
    QuestRewards record;
    record.questRewardType = ReadEnum<QuestRewardType>(reward, "questRewardType", "QuestRewardType");
    record.questStageRewardIconName = CheckedSprite(reward, "rewardIcon", checks);
    record.xpRewardAmount = static_cast<int>(reward.RequiredInteger("xpRewardAmount", 0, kMaxAmount));
    switch (record.questRewardType) {
        case QuestRewardType::Coins:
            record.rewardAmount = static_cast<int>(reward.RequiredInteger("rewardAmount", 0, kMaxAmount));
            break;
        case QuestRewardType::Item:
            // An item reward must give at least one piece, whereas a coin reward may be 0 and
            // leave only the XP.
            record.rewardAmount = static_cast<int>(reward.RequiredInteger("rewardAmount", 1, 100));
            record.itemCodeReward = static_cast<int>(reward.RequiredInteger("itemCode", 0, kMaxAmount));
            break;
        case QuestRewardType::Upgrade:
            break;
    }
    return record;
}

// As with rewards, the quest type decides which fields are required. The stage number is passed in
// because the JSON does not carry it.
QuestStage ReadStage(const JsonReader& stage, int stageNum, const DesignNameChecks& checks) {
    stage.AllowOnly({"questType", "stageTypeKey", "itemCodeToCollect", "itemAmountToCollect", "enemyToKill",
                     "amountOfKillsReq", "objectNameForDestination", "desObjectNameLocalizeKey", "reward"});
    QuestStage record;
    record.stageNum = stageNum;
    record.questType = ReadEnum<QuestType>(stage, "questType", "QuestType");
    record.stageTypeKey = TextKey(stage, "stageTypeKey", checks);
    switch (record.questType) {
        case QuestType::Collecting:
            record.itemCodeToCollect =
                static_cast<int>(stage.RequiredInteger("itemCodeToCollect", 0, kMaxAmount));
            record.itemAmountToCollect =
                static_cast<int>(stage.RequiredInteger("itemAmountToCollect", 1, 1000));
            break;
        case QuestType::Kills:
            record.enemyToKill = ReadEnum<EnemyName>(stage, "enemyToKill", "EnemyName");
            // The sprite name is built from the enum member's name, so renaming a member also
            // changes the sprite that is asked for.
            record.enemySpriteName = fmt::format("enemy/{}/idle_down_0", EnumName(record.enemyToKill));
            record.amountOfKillsReq = static_cast<int>(stage.RequiredInteger("amountOfKillsReq", 1, 1000));
            break;
        case QuestType::Destination:
            record.objectNameForDestination = stage.RequiredString("objectNameForDestination");
            record.desObjectNameLocalizeKey = TextKey(stage, "desObjectNameLocalizeKey", checks);
            break;
    }
    return record;
}

// Stage keys are put together from a prefix and an index, so the failure is reported at the quest
// field that holds the prefix.
void CheckStageKey(const JsonReader& quest, const std::string& key, const DesignNameChecks& checks,
                   const char* field) {
    if (!checks.TextKeyExists(key))
        quest.Fail(field, fmt::format("there is no text key \"{}\" for a stage", key));
}

}  // namespace

QuestRecord QuestsListSO::ReadQuest(const JsonReader& quest, const DesignNameChecks& checks) {
    quest.AllowOnly({"questName", "questCode", "stageCount", "questImage", "questHouseKey", "questNameKey",
                     "questDescriptionKey", "NPCNameKey", "stages"});
    QuestRecord record;
    record.questName = quest.RequiredString("questName");
    if (record.questName.empty())
        quest.Fail("questName", "must not be empty: it prefixes the quest's saved keys");
    record.questCode = static_cast<int>(quest.RequiredInteger("questCode", 0, 1000));
    const auto stageCount = static_cast<size_t>(quest.RequiredInteger("stageCount", 1, 100));
    record.questImageName = CheckedSprite(quest, "questImage", checks);
    record.questHouseKey = TextKey(quest, "questHouseKey", checks);
    // This and the description key are only prefixes, so they are read as plain strings and
    // checked in the stage loop once the index is appended.
    record.questNameKey = quest.RequiredString("questNameKey");
    record.questDescriptionKey = quest.RequiredString("questDescriptionKey");
    record.NPCNameKey = TextKey(quest, "NPCNameKey", checks);
    const auto stages = quest.Array("stages", true);
    // The stage count fixes the quest's saved keys; the stages must match it exactly.
    if (stages.size() != stageCount) {
        quest.Fail("stages", fmt::format("has {} stages, but stageCount is {}", stages.size(), stageCount));
    }
    for (const auto& [value, path] : stages) {
        if (!value->is_object()) quest.FailAt(path, "expected a stage object");
        JsonReader stage(*value, quest.File(), path);
        // The number of stages read so far is this stage's index, so it must be taken before the
        // stage is pushed. The first stage gets key suffix 0 and stage number 1.
        const int index = static_cast<int>(record.questStagesTypesArr.size());
        record.questStageNameArr.push_back(record.questNameKey + std::to_string(index));
        record.questDescriptionArr.push_back(record.questDescriptionKey + std::to_string(index));
        CheckStageKey(quest, record.questStageNameArr.back(), checks, "questNameKey");
        CheckStageKey(quest, record.questDescriptionArr.back(), checks, "questDescriptionKey");
        record.questStagesTypesArr.push_back(ReadStage(stage, index + 1, checks));
        // Each pass pushes one stage and one reward, so the same index finds both; CheckItemCodes
        // and QuestsManager rely on that.
        record.questStageRewardTypeArr.push_back(ReadReward(stage.Object("reward"), checks));
    }
    // The length check above makes this one flag per stage. The flags start false, and
    // QuestsManager replaces them with the saved progress at its start.
    record.isStateCompleteArr.assign(stageCount, false);
    return record;
}

QuestDestinationRecord QuestsListSO::ReadDestination(const JsonReader& destination,
                                                     const DesignNameChecks& checks) {
    destination.AllowOnly({"destinationName", "destinationNameKey", "destinationImage"});
    QuestDestinationRecord record;
    record.destinationName = destination.RequiredString("destinationName");
    record.destinationNameKey = TextKey(destination, "destinationNameKey", checks);
    record.destinationImageName = CheckedSprite(destination, "destinationImage", checks);
    return record;
}

// Stops at the first stage whose place is unknown. The path in the error comes from the two
// indices, counted from 0: the second quest's first stage gives
// /quests/1/stages/0/objectNameForDestination. That points to the right place as long as the
// vectors keep the file's order.
void QuestsListSO::CheckDestinations(const std::string& file, const std::vector<QuestRecord>& quests,
                                     const std::vector<QuestDestinationRecord>& destinations) {
    for (size_t q = 0; q < quests.size(); ++q) {
        for (size_t s = 0; s < quests[q].questStagesTypesArr.size(); ++s) {
            const QuestStage& stage = quests[q].questStagesTypesArr[s];
            if (stage.questType != QuestType::Destination) continue;
            bool known = false;
            for (const QuestDestinationRecord& destination : destinations)
                known = known || destination.destinationName == stage.objectNameForDestination;
            if (!known) {
                throw DataError(
                    file, fmt::format("/quests/{}/stages/{}/objectNameForDestination", q, s),
                    fmt::format("there is no destination \"{}\"", stage.objectNameForDestination));
            }
        }
    }
}

// A stage can name an item twice, as the thing to collect and as the reward, and the two are
// checked separately so that the error names the right field.
void QuestsListSO::CheckItemCodes(const std::string& file, const std::vector<QuestRecord>& quests,
                                  const ItemsListSO& catalogue) {
    for (size_t q = 0; q < quests.size(); ++q) {
        for (size_t s = 0; s < quests[q].questStagesTypesArr.size(); ++s) {
            const QuestStage& stage = quests[q].questStagesTypesArr[s];
            if (stage.questType == QuestType::Collecting && !catalogue.Contains(stage.itemCodeToCollect)) {
                throw DataError(file, fmt::format("/quests/{}/stages/{}/itemCodeToCollect", q, s),
                                fmt::format("there is no item with the code {}", stage.itemCodeToCollect));
            }
            const QuestRewards& reward = quests[q].questStageRewardTypeArr[s];
            // Coin and upgrade rewards carry no item code, so only item rewards are looked up.
            if (reward.questRewardType == QuestRewardType::Item &&
                !catalogue.Contains(reward.itemCodeReward)) {
                throw DataError(file, fmt::format("/quests/{}/stages/{}/reward/itemCode", q, s),
                                fmt::format("there is no item with the code {}", reward.itemCodeReward));
            }
        }
    }
}

}  // namespace game
