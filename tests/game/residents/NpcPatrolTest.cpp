// The street guard walking its waypoints back and forth with a pause at each end, over
// stepped game time, and stopping while the character stands in its way.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerMovement.h"
#include "game/residents/NPC_Assistant.h"
#include "game/residents/NpcPatrol.h"
#include "tests/game/residents/ResidentsTestGame.h"

using namespace engine;
using namespace game;
using game::test::ResidentsTestGame;

namespace {

// Returns a copy of x and y, so a place kept before a step still holds the old position to compare
// with afterwards.
Vec2 At(const NpcPatrol& walker) {
    const Vec3 p = walker.transform().Position();
    return {p.x, p.y};
}

float DistanceTo(const NpcPatrol& walker, Vec2 point) {
    const Vec2 at = At(walker);
    return std::hypot(at.x - point.x, at.y - point.y);
}

/// Steps until `done` or `seconds` have passed; returns the seconds taken.
template <typename Done>
float StepUntil(ResidentsTestGame& game, float seconds, Done done) {
    // The condition is tested before each 0.02 s step, so one that already holds costs no game
    // time and returns 0. Running out of time looks no different to the caller, which has to check
    // the condition itself afterwards.
    float t = 0.0f;
    for (; t < seconds && !done(); t += 0.02f) game.h->Step(0.02f);
    return t;
}

}  // namespace

TEST(NpcPatrol, WalksToTheEndPausesAndWalksBack) {
    ResidentsTestGame game;
    NpcPatrol* found = game.h->FindComponent<NpcPatrol>("Walker_StreetGuard");
    ASSERT_NE(found, nullptr);
    NpcPatrol& guard = *found;
    ASSERT_EQ(guard.pointsArr.size(), 3u);
    const Vec2 first = guard.pointsArr.front();
    const Vec2 last = guard.pointsArr.back();
    // Forward, at walking speed, through the middle waypoint to the end.
    ASSERT_FALSE(guard.isIdle);
    const Vec2 before = At(guard);
    // The distance is measured in a straight line from the start, so this second must contain no
    // pause and no turn back for the guard to cover kWalkSpeed units.
    game.h->Step(1.0f);
    EXPECT_NEAR(DistanceTo(guard, before), NpcPatrol::kWalkSpeed, 0.1f);
    bool passedMiddle = false;
    StepUntil(game, 60.0f, [&] {
        // The result is latched because the guard is near the middle waypoint for just part of the
        // walk. The lambda runs before every small step, so the passage is caught on the way and
        // still known at the end.
        passedMiddle = passedMiddle || DistanceTo(guard, guard.pointsArr[1]) < NpcPatrol::kNear;
        return guard.isIdle;
    });
    ASSERT_TRUE(guard.isIdle) << "never reached the end";
    EXPECT_TRUE(passedMiddle);
    EXPECT_LT(DistanceTo(guard, last), NpcPatrol::kNear);
    // The direction has already flipped on arrival, while the pause is still running, so false
    // here means the next leg leads back to the first waypoint.
    EXPECT_FALSE(guard.isFrontDir);

    // The pause: standing still for idleTimer seconds.
    const Vec2 pausedAt = At(guard);
    // Stops 0.2 s short of the pause's end. The 0.5 s step further down then lands about 0.3 s
    // past it, and these margins absorb the part of a 0.02 s step by which the pause may have
    // begun earlier.
    game.h->Step(guard.idleTimer - 0.2f);
    EXPECT_TRUE(guard.isIdle);
    EXPECT_FLOAT_EQ(At(guard).x, pausedAt.x);
    game.h->Step(0.5f);
    // The next wait relies on this: were the guard still idle, StepUntil would return at once and
    // the guard would be checked at the wrong end.
    EXPECT_FALSE(guard.isIdle);

    // Back to the first waypoint, and another pause there.
    StepUntil(game, 60.0f, [&] { return guard.isIdle; });
    EXPECT_LT(DistanceTo(guard, first), NpcPatrol::kNear);
    EXPECT_TRUE(guard.isFrontDir);
}

TEST(NpcPatrol, StandsStillWhileTheCharacterIsInItsWayEvenAfterItsPause) {
    ResidentsTestGame game;
    NpcPatrol& guard = *game.h->FindComponent<NpcPatrol>("Walker_StreetGuard");
    // Starts from a pause, so that the pause timer has the chance to run out while the character
    // is in the way.
    StepUntil(game, 60.0f, [&] { return guard.isIdle; });
    guard.StartCollideWithPlayer();
    const Vec2 held = At(guard);
    // Lasts 3 s longer than a whole pause, so a guard who still stands here is held by the
    // character and not by the timer.
    game.h->Step(guard.idleTimer + 3.0f);
    EXPECT_FLOAT_EQ(At(guard).x, held.x);
    EXPECT_FLOAT_EQ(At(guard).y, held.y);
    guard.StopCollideWithPlayer();
    game.h->Step(2.0f);
    EXPECT_GT(DistanceTo(guard, held), 0.5f) << "walks on once the character leaves";
}

TEST(NpcPatrol, BumpingIntoTheGuardStopsHimAndOffersHisBubble) {
    ResidentsTestGame game;
    NpcPatrol& guard = *game.h->FindComponent<NpcPatrol>("Walker_StreetGuard");
    const Vec2 at = At(guard);
    // Moves the character's body to 0.3 below the guard instead of calling StartCollideWithPlayer,
    // so the stop has to come from the game noticing the contact during the next step.
    PlayerMovement::instance->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y - 0.3f});
    game.h->Step(0.5f);
    EXPECT_TRUE(guard.isStopped);
    EXPECT_TRUE(guard.interactiveCanvas->ActiveSelf());
    guard.ClickInteractiveButton();
    game.h->Step(0.5f);
    EXPECT_TRUE(guard.dialogueTab->ActiveSelf());
    EXPECT_FALSE(guard.dialogueText->text.empty());
}

TEST(NpcPatrol, TheNextLineButtonWorksUntilTheLastLine) {
    ResidentsTestGame game;
    NpcPatrol& guard = *game.h->FindComponent<NpcPatrol>("Walker_StreetGuard");
    // Two lines set by hand make 1 the last index, whatever the design file gives this guard.
    guard.dialogueLines = {"Residents.Guard.Line1", "Residents.Guard.Line2"};
    guard.index = 0;
    guard.ClickInteractiveButton();
    guard.NextLine();
    EXPECT_EQ(guard.index, 1);
    guard.NextLine();
    // The second call finds the index already on the last line and leaves it there: 0, then 1,
    // then still 1, with no wrap to the start.
    EXPECT_EQ(guard.index, 1);
}

TEST(NpcAssistant, OutOfRangeTheOpenButtonOnlySaysTooFar) {
    ResidentsTestGame game;
    NPC_Assistant& assistant = *NPC_Assistant::instance;
    // The range flag is set by hand and the tab opened without a step in between, so the
    // character's real position plays no part.
    assistant.inRange = false;
    assistant.OpenAssistantTab();
    EXPECT_TRUE(game.Alerted("AlertResourceObjects.FarAway")) << game.Alert();
    EXPECT_FALSE(assistant.assistantTab->ActiveSelf());

    assistant.inRange = true;
    assistant.OpenAssistantTab();
    game.h->Step(0.5f);
    EXPECT_TRUE(assistant.assistantTab->ActiveSelf());
    assistant.PickQuestionTab(1);
    // Pages count from 0, so picking 1 must hide the first page as well as show the second.
    EXPECT_FALSE(assistant.questionsTabArr[0]->ActiveSelf());
    EXPECT_TRUE(assistant.questionsTabArr[1]->ActiveSelf());
    assistant.UpdateQuestionText("Assistant.A.Tokens");
    // The method is given a localisation key, and the text shown is that key's translation.
    EXPECT_EQ(assistant.descriptionText->text, Localize("Assistant.A.Tokens"));
}
