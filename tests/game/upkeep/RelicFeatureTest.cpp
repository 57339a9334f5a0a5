// The relics' speed change applies only once their quest stage unlocks them.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/player/PlayerMovement.h"
#include "game/quests/QuestsManager.h"
#include "game/upkeep/RelicManager.h"
#include "harness/PlayedGame.h"

using namespace game;

// Runs three states of the quest list, each in a fresh game, and checks that the unlock answer and
// the effect on walk and dash speed agree. The list is edited in the running game before the
// query, so the answer has to come from the live records. A bonus of 10 is then applied and taken
// off again; while locked, both calls must leave the speeds untouched.
TEST(RelicFeature, TheSpeedRelicActsOnlyOnceStageTenOfQuestElevenIsComplete) {
    struct Case {
        const char* what;
        bool keepQuest;
        bool stageTenComplete;
        bool unlocked;
    };
    const Case cases[] = {
        {"no such quest", false, false, false},
        {"stage ten open", true, false, false},
        {"stage ten complete", true, true, true},
    };
    for (const Case& c : cases) {
        game::test::PlayedGame game;
        std::vector<QuestRecord>& quests = QuestsManager::instance->allQuests;
        auto relicQuest = std::find_if(quests.begin(), quests.end(),
                                       [](const QuestRecord& q) { return q.questCode == 11; });
        ASSERT_NE(relicQuest, quests.end()) << "the quest that unlocks the relics";
        if (c.keepQuest) {
            // The other nine flags stay complete, so index 9 alone decides between the second and
            // third case.
            relicQuest->isStateCompleteArr = std::vector<bool>(10, true);
            relicQuest->isStateCompleteArr[9] = c.stageTenComplete;
        } else {
            quests.erase(relicQuest);
        }
        EXPECT_EQ(RelicManager::IsRelicFeatureUnlocked(), c.unlocked) << c.what;

        PlayerMovement& player = *PlayerMovement::instance;
        const float walk = player.walkSpeed, dash = player.dashSpeed;
        player.UpdatePlayerSpeed(10.0f, true);
        EXPECT_FLOAT_EQ(player.walkSpeed, walk + (c.unlocked ? 10.0f : 0.0f)) << c.what;
        EXPECT_FLOAT_EQ(player.dashSpeed, dash + (c.unlocked ? 10.0f : 0.0f)) << c.what;
        player.UpdatePlayerSpeed(0.0f, false);
        // Taking the bonus off gives 135 and 220 when unlocked.
        EXPECT_FLOAT_EQ(player.walkSpeed, c.unlocked ? 135.0f : walk) << c.what;
        EXPECT_FLOAT_EQ(player.dashSpeed, c.unlocked ? 220.0f : dash) << c.what;
    }
}
