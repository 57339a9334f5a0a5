// The one-time tutorials and the assistant guide in the running game: a tutorial shows on its
// feature's first use while the guide is on, never again once completed (also after a reload),
// the keep-tutorials question follows the first one of a new game, and the guide's page follows
// the level.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Key.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/startup/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/guide/AssistantGuide.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;
using game::test::PlayedGame;

namespace {

// The store key for this tutorial's completion: 0 until it is completed, then 1.
constexpr const char* kInventoryTutorial = "Tutorial_Inventory";

/// A continuing game on `store` with the guide option stored as `guideOn`, past the splash.
std::unique_ptr<GameHarness> Continue(MemoryStore& store, bool guideOn) {
    // The character and the guide option have to be in the store before the harness is built,
    // because the game starts from what it finds there.
    game::test::StoreCharacter(store);
    store.SetInt(SaveKeys::kToggleGuide, guideOn ? 1 : 0);
    GameHarness::Options options;
    // The harness gets a pointer and not a copy, so the store must outlive it. The tests declare
    // the store first, which destroys it last.
    options.store = &store;
    auto h = std::make_unique<GameHarness>(options);
    h->Step(game::test::kPastSplashSeconds);
    return h;
}

// An object that cannot be found counts as not active, so a missing panel and a hidden one give
// the same answer.
bool Active(GameHarness& h, const char* name) {
    SceneObject* object = h.Find(name);
    return object && object->ActiveInHierarchy();
}

/// Opens and closes the bag with its key; returns whether the tutorial panel showed.
bool OpenBagShowsTutorial(GameHarness& h) {
    // Expects the bag to be closed at the call. The same key opens and closes it, so the two
    // presses leave it closed again and the helper can be called repeatedly.
    h.PressKey(Key::I);
    h.Step(0.5f);
    const bool shown = Active(h, "TutorialTab");
    // The tutorial is closed before the second press, which also completes it. Calling this helper
    // therefore uses the inventory tutorial up.
    if (shown) {
        EXPECT_TRUE(h.Click("TutorialCloseButton"));
    }
    h.Step(0.5f);
    h.PressKey(Key::I);
    h.Step(0.5f);
    return shown;
}

}  // namespace

TEST(Tutorials, TheInventoryTutorialShowsOnceAndNeverAgainAfterAReload) {
    MemoryStore store;
    {
        // The inner scope destroys the first game before the next one is built on the same store,
        // so that only what was stored carries over, as in a real restart.
        auto h = Continue(store, true);
        h->PressKey(Key::I);
        h->Step(0.5f);
        ASSERT_TRUE(Active(*h, "TutorialTab"));
        EXPECT_EQ(h->FindComponent<Text>("TutorialName")->text, Localize("Tutorials.Inventory.Title"));
        EXPECT_EQ(h->FindComponent<Text>("TutorialText")->text, Localize("Tutorials.Inventory.Info"));
        // Showing a tutorial stores nothing. Until the player closes it, the store still holds it
        // as not completed.
        EXPECT_EQ(store.GetInt(kInventoryTutorial), 0) << "stored when it is closed";
        EXPECT_TRUE(h->Click("TutorialCloseButton"));
        h->Step(0.5f);
        EXPECT_FALSE(Active(*h, "TutorialTab"));
        EXPECT_EQ(store.GetInt(kInventoryTutorial), 1);
        // The bag is still open from the first press. This one closes it, so that
        // OpenBagShowsTutorial starts from a closed bag.
        h->PressKey(Key::I);
        h->Step(0.5f);
        EXPECT_FALSE(OpenBagShowsTutorial(*h)) << "a second opening shows nothing";
    }
    // The guide is on again in this game, so the stored completion is the only thing left that
    // keeps the tutorial away.
    auto again = Continue(store, true);
    EXPECT_TRUE(TutorialDialogueManager::instance->IsTutorialTypeCompleted(TutorialType::Inventory));
    EXPECT_FALSE(OpenBagShowsTutorial(*again)) << "nor after a reload";
}

TEST(Tutorials, WithTheGuideOffNoneShowsAndNoneIsCompleted) {
    MemoryStore store;
    auto h = Continue(store, false);
    EXPECT_FALSE(OpenBagShowsTutorial(*h));
    // Triggers a second type directly, without its panel, to show that the guide option is
    // respected at the trigger itself and not just by the bag.
    TutorialDialogueManager::instance->InitDialogueInfo(TutorialType::Playertab);
    h->Step(0.5f);
    EXPECT_FALSE(Active(*h, "TutorialTab"));
    // A tutorial that was held back must not count as seen, neither in the list nor in the store.
    for (const TutorialSO& tutorial : TutorialDialogueManager::instance->tutorialsListArr) {
        EXPECT_FALSE(tutorial.isCompleted) << tutorial.tutorialName;
    }
    EXPECT_EQ(store.GetInt(kInventoryTutorial), 0);
}

// The second trigger neither replaces the open tutorial nor marks its own as completed. That is
// why the same call works once the first has been closed.
TEST(Tutorials, ATriggerWhileOneIsOpenIsDroppedAndShowsAtItsNextTrigger) {
    MemoryStore store;
    auto h = Continue(store, true);
    h->PressKey(Key::I);
    h->Step(0.5f);
    TutorialDialogueManager& tutorials = *TutorialDialogueManager::instance;
    tutorials.InitDialogueInfo(TutorialType::Skills);
    // Still the inventory's title: the panel keeps the tutorial it was opened with.
    EXPECT_EQ(h->FindComponent<Text>("TutorialName")->text, Localize("Tutorials.Inventory.Title"));
    EXPECT_FALSE(tutorials.IsTutorialTypeCompleted(TutorialType::Skills));
    ASSERT_TRUE(h->Click("TutorialCloseButton"));
    tutorials.InitDialogueInfo(TutorialType::Skills);
    h->Step(0.5f);
    EXPECT_TRUE(Active(*h, "TutorialTab"));
    EXPECT_EQ(h->FindComponent<Text>("TutorialName")->text, Localize("Tutorials.Skills.Title"));
}

// Starts without a stored character, so the game asks for a name first. Naming the character
// brings the first tutorial, closing that brings the question, and the answer decides about the
// rest.
TEST(Tutorials, ANewGameAsksOnceWhetherToKeepTutorialsAfterItsFirstOne) {
    GameHarness h;
    h.Step(12.2f);
    // The name is entered before the editing is completed, in the order a player would do it.
    PlayerStatsManager::instance->GetPlayerNameInput("Tavi");
    PlayerStatsManager::instance->CompletePlayerNameEditing();
    h.Step(0.5f);
    ASSERT_TRUE(Active(h, "TutorialTab")) << "the first tutorial follows the new character";
    EXPECT_EQ(h.FindComponent<Text>("TutorialName")->text, Localize("Tutorials.StartGame.Title"));
    // The question must wait: it comes only when the first tutorial is closed, not together with
    // it.
    EXPECT_FALSE(Active(h, "TutorialsQuestionTab"));
    ASSERT_TRUE(h.Click("TutorialCloseButton"));
    h.Step(0.5f);
    EXPECT_TRUE(Active(h, "TutorialsQuestionTab"));

    ASSERT_TRUE(h.Click("KeepTutorialsButton"));
    h.Step(0.5f);
    EXPECT_FALSE(Active(h, "TutorialsQuestionTab"));
    // The answer is checked both in the running game and in the store, since one could change
    // without the other.
    EXPECT_TRUE(GameManager::instance->isGuide);
    EXPECT_EQ(h.Store().GetInt(SaveKeys::kToggleGuide), 1);

    // Opening the character panel is the first use of another feature, so it brings a tutorial of
    // its own. Closing that one is what shows whether the question comes back.
    PlayerStatsManager::instance->OpenTab();
    h.Step(0.5f);
    ASSERT_TRUE(Active(h, "TutorialTab")) << "tutorials go on";
    EXPECT_EQ(h.FindComponent<Text>("TutorialName")->text, Localize("Tutorials.Playertab.Title"));
    ASSERT_TRUE(h.Click("TutorialCloseButton"));
    h.Step(0.5f);
    EXPECT_FALSE(Active(h, "TutorialsQuestionTab")) << "closing any later tutorial asks nothing";
}

// The same start as the test before, with the other answer. It has to switch off the running
// option, the stored one and the guide button together.
TEST(Tutorials, TurningTutorialsOffAtTheQuestionStopsTheNextOnes) {
    GameHarness h;
    h.Step(12.2f);
    PlayerStatsManager::instance->GetPlayerNameInput("Tavi");
    PlayerStatsManager::instance->CompletePlayerNameEditing();
    h.Step(0.5f);
    ASSERT_TRUE(h.Click("TutorialCloseButton"));
    h.Step(0.5f);
    ASSERT_TRUE(h.Click("TurnOffTutorialsButton"));
    h.Step(0.5f);
    EXPECT_FALSE(GameManager::instance->isGuide);
    EXPECT_EQ(h.Store().GetInt(SaveKeys::kToggleGuide), 0);
    EXPECT_FALSE(Active(h, "GuideButton"));
    // The character panel has not been opened in this game, so its tutorial would be due now; only
    // the answer given above holds it back.
    PlayerStatsManager::instance->OpenTab();
    h.Step(0.5f);
    EXPECT_FALSE(Active(h, "TutorialTab"));
}

TEST(AssistantGuide, ThePageFollowsTheLevel) {
    struct Case {
        int level;
        bool pageOne;
    };
    // Level 10 is the last on page one and level 11 the first on page two, so these two fix the
    // boundary. Level 1 covers the start of the range.
    for (const Case c : {Case{1, true}, Case{10, true}, Case{11, false}}) {
        MemoryStore store;
        auto h = Continue(store, true);
        // Set directly after loading and before the guide is opened, so that the page shown is the
        // one for this level.
        XPManager::instance->level = c.level;
        ASSERT_TRUE(h->Click("GuideButton")) << "the guide button shows while the guide is on";
        h->Step(0.5f);
        EXPECT_TRUE(Active(*h, "AssistantGuideTab")) << c.level;
        EXPECT_EQ(Active(*h, "GuideTabOne"), c.pageOne) << c.level;
        // Checked as the opposite of page one, so exactly one of the two pages may be open.
        EXPECT_EQ(Active(*h, "GuideTabTwo"), !c.pageOne) << c.level;
        ASSERT_TRUE(h->Click("AssistantGuideClose"));
        h->Step(0.5f);
        EXPECT_FALSE(Active(*h, "AssistantGuideTab")) << c.level;
    }
}

// A tutorial that includes an action has no close button at first. The done button shows a banner
// and completes the tutorial, and only after the banner can the panel be closed.
TEST(Tutorials, AnActionTutorialClosesOnlyAfterItsCompletedBanner) {
    MemoryStore store;
    auto h = Continue(store, true);
    TutorialDialogueManager& tutorials = *TutorialDialogueManager::instance;
    // The fishing tutorial is turned into one with an action in the manager's own list, before it
    // is triggered, so that the trigger below finds it changed.
    for (TutorialSO& tutorial : tutorials.tutorialsListArr) {
        if (tutorial.tutorialType == TutorialType::Fishing)
            tutorial.tutorialActionOrNot = TutorialActionOrNot::IncludesAction;
    }
    tutorials.InitDialogueInfo(TutorialType::Fishing);
    h->Step(0.5f);
    ASSERT_TRUE(Active(*h, "TutorialTab"));
    EXPECT_FALSE(Active(*h, "TutorialCloseButton")) << "it waits for its action";
    EXPECT_FALSE(tutorials.IsTutorialTypeCompleted(TutorialType::Fishing));

    ASSERT_TRUE(h->Click("TutorialDoneButton"));
    EXPECT_TRUE(Active(*h, "TutorialCompleted"));
    // The banner moves and then fades. Both times are read from the manager, so the wait follows
    // any change to them, and 0.1 s is added as a margin.
    h->Step(tutorials.textMovementTime + tutorials.textFadeTime + 0.1f);
    EXPECT_FALSE(Active(*h, "TutorialCompleted"));
    // Completed already while the panel is still open, unlike an ordinary tutorial, which is
    // completed by closing it.
    EXPECT_TRUE(tutorials.IsTutorialTypeCompleted(TutorialType::Fishing));
    ASSERT_TRUE(h->Click("TutorialCloseButton"));
    EXPECT_FALSE(Active(*h, "TutorialTab"));
    EXPECT_EQ(store.GetInt("Tutorial_Fishing"), 1);
}

// Every row needs a new store and a new game. The two attacks and the dash share the Skills
// tutorial, so in one common game the first of them would use it up for the others, and an open
// tutorial would drop the next trigger.
TEST(Tutorials, EachFeatureShowsItsOwnTutorialOnItsFirstUse) {
    struct Case {
        const char* feature;
        Key key;
        const char* titleKey;
    };
    const Case cases[] = {
        {"the bag", Key::I, "Tutorials.Inventory.Title"},
        {"the character panel", Key::C, "Tutorials.Playertab.Title"},
        {"the talents panel", Key::T, "Tutorials.Talentstab.Title"},
        {"the fishing book", Key::B, "Tutorials.Fishbook.Title"},
        {"a melee attack", Key::E, "Tutorials.Skills.Title"},
        {"a range attack", Key::R, "Tutorials.Skills.Title"},
        {"a dash", Key::Space, "Tutorials.Skills.Title"},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        auto h = Continue(store, true);
        h->PressKey(c.key);
        h->Step(0.5f);
        ASSERT_TRUE(Active(*h, "TutorialTab")) << c.feature;
        EXPECT_EQ(h->FindComponent<Text>("TutorialName")->text, Localize(c.titleKey)) << c.feature;
    }
}
