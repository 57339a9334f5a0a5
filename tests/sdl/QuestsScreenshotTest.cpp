// The quests drawn by the real renderer: a notice board with its bubble, the quest tab with an
// objective met, the quest log with a quest chosen, and the finished theatre.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Rigidbody2D.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "game/quests/QuestTrackerUI.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/QuestsTrackerManager.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class QuestsScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        save.SetInt("TavernQuest0", 1);
        for (int i = 0; i < 10 && finishedTheatre; ++i) save.SetInt("TheaterQuest" + std::to_string(i), 1);
    }
    void StandAt(const char* name) {
        SceneObject* place = runtime->Scenes().Find(name);
        ASSERT_NE(place, nullptr) << name;
        const Vec3 at = place->transform().Position();
        game::PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>()->SetPosition(
            {at.x, at.y - 0.6f});
        Frames(60);
    }
    /// A shot of what the screen shows now (the file is written by the frame after).
    void ShootNow(const std::string& name) {
        EXPECT_TRUE(std::filesystem::exists(Shoot(name)));
        Frames(1);
    }
    bool finishedTheatre = false;
};

class FinishedTheatreScreenshot : public QuestsScreenshot {
protected:
    void SetUp() override {
        finishedTheatre = true;
        QuestsScreenshot::SetUp();
    }
};

}  // namespace

// One shot per game: a shot is written by the frames after it, so each test ends on its own.
TEST_F(QuestsScreenshot, ABoardWithItsBubble) {
    StandAt("QuestBoard3");
    ShootNow("quests_board_world.png");
}

TEST_F(QuestsScreenshot, TheQuestTabWithItsObjectiveMet) {
    StandAt("QuestBoard3");
    game::InventoryManager::instance->AddItemByCode(7100, 2);
    game::QuestsManager::instance->DisplayCurrentQuestStage(3);
    Frames(40);
    ShootNow("quests_tab.png");
}

TEST_F(QuestsScreenshot, TheQuestLogWithAQuestChosen) {
    game::QuestsTrackerManager& log = *game::QuestsTrackerManager::instance;
    log.OpenTab();
    Frames(40);
    if (game::QuestTrackerUI* tavern = log.ReturnQuestTrackerUIByQuestName("TavernQuest"))
        tavern->ShowQuest();
    ShootNow("quests_log.png");
}

TEST_F(FinishedTheatreScreenshot, TheFinishedTheatre) {
    StandAt("QuestBoard11");
    ShootNow("quests_theatre.png");
}

namespace {

class ThaiQuestsScreenshot : public QuestsScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        QuestsScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

}  // namespace

TEST_F(ThaiQuestsScreenshot, TheQuestLogInThai) {
    game::QuestsTrackerManager& log = *game::QuestsTrackerManager::instance;
    log.OpenTab();
    Frames(40);
    if (game::QuestTrackerUI* armory = log.ReturnQuestTrackerUIByQuestName("ArmoryQuest"))
        armory->ShowQuest();
    ShootNow("quests_log_thai.png");
}
