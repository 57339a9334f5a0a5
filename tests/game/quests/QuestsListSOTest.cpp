// The quests' design data: every quest of the game reads, and a broken record is refused with
// the file, the JSON path and what is wrong.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/JsonReader.h"
#include "game/quests/QuestsListSO.h"
#include "game/scenes/SaveDesignData.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;
using Json = nlohmann::json;

namespace {

// The path handed to JsonReader and CheckDestinations; the tests look for this same text in each
// error, so a message that drops the file name fails them.
const char* kFile = "quests.json";

// A minimal valid quest that the broken cases alter one value at a time. Stage 0 is a kill stage
// with a coin reward and stage 1 a destination stage with an item reward, so both kinds of stage
// and reward are covered. Other tests name paths such as /stages/1/reward/itemCode, so the order
// of the stages matters.
Json GoodQuest() {
    return Json::parse(R"({
      "questName": "TestQuest", "questCode": 3, "stageCount": 2, "questImage": "icon/tavern",
      "questHouseKey": "H", "questNameKey": "T", "questDescriptionKey": "D", "NPCNameKey": "N",
      "stages": [
        {"questType": "Kills", "stageTypeKey": "K", "enemyToKill": "Bat", "amountOfKillsReq": 2,
         "reward": {"questRewardType": "Coins", "rewardIcon": "icon/coin", "rewardAmount": 5, "xpRewardAmount": 1}},
        {"questType": "Destination", "stageTypeKey": "K", "objectNameForDestination": "Place",
         "desObjectNameLocalizeKey": "P",
         "reward": {"questRewardType": "Item", "rewardIcon": "icon/coin", "rewardAmount": 2, "xpRewardAmount": 1,
                    "itemCode": 30}}
      ]})");
}

// Turns a refusal into its message. An accepted quest gives an empty string, in which the caller's
// searches for the file and path find nothing, so wrongly accepted data fails the test. Only
// DataError is caught; another exception type would escape and fail the test by itself.
std::string Error(const Json& quest) {
    try {
        QuestsListSO::ReadQuest(JsonReader(quest, kFile, "/quests/0"), {});
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(QuestsDesignData, TheGamesQuestsRead) {
    const SaveDesignData data = SaveDesignData::Load(GameHarness::DataDir() + "/design");
    // The count is fixed on purpose: adding or removing a quest in the design data means changing
    // this number too.
    ASSERT_EQ(data.quests.size(), 8u);
    for (const QuestRecord& quest : data.quests) {
        // The stage, reward and completion arrays are parallel and share one stage index, so a
        // shorter one would be read past its end.
        EXPECT_EQ(quest.questStagesTypesArr.size(), quest.isStateCompleteArr.size()) << quest.questName;
        EXPECT_EQ(quest.questStageRewardTypeArr.size(), quest.isStateCompleteArr.size()) << quest.questName;
    }
}

TEST(QuestsDesignData, AStageIsReadWithItsRewardAndDerivedKeys) {
    const QuestRecord quest = QuestsListSO::ReadQuest(JsonReader(GoodQuest(), kFile, "/quests/0"), {});
    ASSERT_EQ(quest.questStagesTypesArr.size(), 2u);
    EXPECT_EQ(quest.questStagesTypesArr[0].enemyToKill, EnemyName::Bat);
    // stageNum counts from 1 while the arrays count from 0, so the element at index 1 has number
    // 2.
    EXPECT_EQ(quest.questStagesTypesArr[1].stageNum, 2);
    // Per-stage text keys are the quest's base key followed by the zero-based index: "T" gives
    // "T1" for the second stage, and "D" gives "D0" for the first description.
    EXPECT_EQ(quest.questStageNameArr[1], "T1");
    EXPECT_EQ(quest.questDescriptionArr[0], "D0");
    EXPECT_EQ(quest.questStageRewardTypeArr[1].itemCodeReward, 30);
}

TEST(QuestsDesignData, ABrokenQuestNamesItsFileAndPath) {
    struct Case {
        const char* what;
        std::string pointer;  // JSON pointer of the value to change
        Json value;           // null: remove it
        const char* expected;
    };
    // Each case breaks one thing in a fresh copy of the good quest. The expected text is a
    // fragment of the message, so it can be the full path and reason or only the part that
    // matters.
    const Case cases[] = {
        {"a stage fewer than the saved keys", "/stages/1", nullptr,
         "/quests/0/stages: has 1 stages, but stageCount is 2"},
        {"an unknown enemy", "/stages/0/enemyToKill", "Dragon", "/quests/0/stages/0/enemyToKill"},
        {"an unknown stage kind", "/stages/0/questType", "Dance", "/quests/0/stages/0/questType"},
        {"a stage without its reward", "/stages/0/reward", nullptr, "/quests/0/stages/0"},
        {"a misspelt field", "/stages/0/amountOfKills", 3, "amountOfKills"},
        {"no kills needed", "/stages/0/amountOfKillsReq", 0, "/quests/0/stages/0/amountOfKillsReq"},
        {"an item reward of nothing", "/stages/1/reward/rewardAmount", 0,
         "/quests/0/stages/1/reward/rewardAmount"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's damage does not reach the next.
        Json quest = GoodQuest();
        const Json::json_pointer at(c.pointer);
        if (c.value.is_null()) {
            // Arrays erase by position and objects by key. For "/stages/1" the parent is the
            // stages array and the last token "1" becomes an offset from begin(), leaving one
            // stage against a stageCount of 2; for "/stages/0/reward" the member is looked up by
            // name.
            quest[at.parent_pointer()].erase(quest[at.parent_pointer()].is_array()
                                                 ? quest[at.parent_pointer()].begin() + std::stoi(at.back())
                                                 : quest[at.parent_pointer()].find(at.back()));
        } else {
            // Assigning through the pointer also creates a missing object member, which is how the
            // misspelt amountOfKills gets in beside the correct field.
            quest[at] = c.value;
        }
        const std::string error = Error(quest);
        EXPECT_NE(error.find(kFile), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(QuestsDesignData, UnknownPlacesAndItemsAreRefusedAtTheirStage) {
    const std::vector<QuestRecord> quests{
        QuestsListSO::ReadQuest(JsonReader(GoodQuest(), kFile, "/quests/0"), {})};
    QuestDestinationRecord place;
    place.destinationName = "Place";
    EXPECT_NO_THROW(QuestsListSO::CheckDestinations(kFile, quests, {place}));
    try {
        // With an empty list of places the second stage has no match. The expected path says
        // stages/1 because the kill stage before it names no destination.
        QuestsListSO::CheckDestinations(kFile, quests, {});
        ADD_FAILURE() << "a stage with no place to reach";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("/quests/0/stages/1/objectNameForDestination"),
                  std::string::npos);
    }
    try {
        // A catalogue without the reward's item (30).
        QuestsListSO::CheckItemCodes(kFile, quests, ItemsListSO{});
        // Reached only when the check did not throw, so silent acceptance counts as a failure.
        ADD_FAILURE() << "a reward of an unknown item";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("/quests/0/stages/1/reward/itemCode"), std::string::npos);
    }
}
