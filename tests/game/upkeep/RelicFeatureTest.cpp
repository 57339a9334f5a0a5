// The relics' speed change applies only once their quest stage unlocks them.

#include <gtest/gtest.h>

#include <vector>

#include "game/player/PlayerMovement.h"
#include "game/quests/QuestsManager.h"
#include "game/upkeep/RelicManager.h"
#include "harness/PlayedGame.h"

using namespace game;

TEST(RelicFeature, TheSpeedRelicActsOnlyOnceStageTenOfQuestElevenIsComplete) {
    struct Case {
        const char* what;
        bool addQuest;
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
        if (c.addQuest) {
            QuestRecord quest;
            quest.questName = "RelicQuest";
            quest.questCode = 11;
            quest.isStateCompleteArr = std::vector<bool>(12, true);
            quest.isStateCompleteArr[9] = c.stageTenComplete;
            QuestsManager::instance->allQuests.push_back(quest);
        }
        EXPECT_EQ(RelicManager::IsRelicFeatureUnlocked(), c.unlocked) << c.what;

        PlayerMovement& player = *PlayerMovement::instance;
        const float walk = player.walkSpeed, dash = player.dashSpeed;
        player.UpdatePlayerSpeed(10.0f, true);
        EXPECT_FLOAT_EQ(player.walkSpeed, walk + (c.unlocked ? 10.0f : 0.0f)) << c.what;
        EXPECT_FLOAT_EQ(player.dashSpeed, dash + (c.unlocked ? 10.0f : 0.0f)) << c.what;
        player.UpdatePlayerSpeed(0.0f, false);
        EXPECT_FLOAT_EQ(player.walkSpeed, c.unlocked ? 135.0f : walk) << c.what;
        EXPECT_FLOAT_EQ(player.dashSpeed, c.unlocked ? 220.0f : dash) << c.what;
    }
}
