// How an enemy moves in the real game scene: chasing, walking home and attacking by the
// distance to the player alone, the attack rhythm, and the wounded boost.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/combat/EnemyTestGame.h"

using namespace engine;
using namespace game;
using game::test::EnemyTestGame;
using game::test::StandingEnemy;

namespace {

// The tests below count on these numbers: speed 2, chase up to 5, attack closer than 1. The high
// health keeps the enemy alive through incidental hits.
EnemySO Chaser() {
    EnemySO tuning = StandingEnemy(500.0f, 5);
    tuning.movementSpeed = 2.0f;
    tuning.chaseMaxRange = 5.0f;
    tuning.chaseMinRange = 1.0f;
    return tuning;
}

float DistanceToPlayer(EnemyTestGame& game, const EnemyController& enemy) {
    return (game.player.transform().Position() - enemy.transform().Position()).Length();
}

}  // namespace

TEST(EnemyMovement, TheDistanceAloneChoosesChaseHomeOrAttack) {
    enum class Does { Chase, GoHome, Attack };
    struct Case {
        float distance;
        Does does;
    };
    const Case cases[] = {
        {5.0f, Does::Chase},                         // exactly the maximum: chased
        {3.0f, Does::Chase},   {1.0f, Does::Chase},  // exactly the minimum: still chased
        {0.99f, Does::Attack},                       // only strictly closer attacks
        {5.01f, Does::GoHome},
    };
    for (const Case& c : cases) {
        EnemyTestGame game;
        // Whole-numbered positions, so that the distances come out exact.
        const Vec3 at = game.player.transform().Position();
        game.player.transform().SetPosition({std::round(at.x), std::round(at.y), 0.0f});
        EnemyController& enemy = game.Spawn(Chaser(), {c.distance, 0.0f, 0.0f});
        EnemyMovement& movement = *enemy.GetComponent<EnemyMovement>();
        // Home lies straight above the enemy, while the player is straight to its left. A step
        // along x therefore means chasing and a step along y means going home.
        movement.homePos = &game.Home({c.distance, 3.0f, 0.0f});
        const Vec3 before = enemy.transform().Position();
        // Only one frame, because after a step the distance is no longer the one the case is
        // about.
        game.h->StepFrames(1);  // the enemy starts and takes its first step
        const Vec3 moved = enemy.transform().Position() - before;
        switch (c.does) {
            case Does::Chase:
                EXPECT_LT(moved.x, 0.0f) << c.distance << ": toward the player";
                // Speed 2 at 60 frames per second is about 0.033 units.
                EXPECT_NEAR(moved.Length(), 2.0f / 60.0f, 1e-3f) << c.distance << ": one frame's step";
                break;
            case Does::GoHome:
                EXPECT_GT(moved.y, 0.0f) << c.distance << ": toward home";
                EXPECT_NEAR(moved.x, 0.0f, 1e-4f) << c.distance;
                break;
            case Does::Attack:
                EXPECT_EQ(moved.Length(), 0.0f) << c.distance << ": it stands";
                EXPECT_TRUE(movement.isAttacking) << c.distance;
                break;
        }
    }
}

// At 12 units the player is beyond the chase range of 5. Home is 0.5 away, a quarter of a second
// at speed 2, so the rest of the time would show any overshoot or trembling. The comparison is
// exact, so coming close is not enough.
TEST(EnemyMovement, AnEnemyLandsExactlyOnItsHomeAndStaysThere) {
    EnemyTestGame game;
    EnemyController& enemy = game.Spawn(Chaser(), {12.0f, 0.0f, 0.0f});
    SceneObject& home = game.Home({12.0f, 0.5f, 0.0f});
    enemy.GetComponent<EnemyMovement>()->homePos = &home;
    game.h->Step(1.0f);
    EXPECT_EQ(enemy.transform().Position(), home.transform().Position());
    game.h->Step(1.0f);
    EXPECT_EQ(enemy.transform().Position(), home.transform().Position());
}

TEST(EnemyMovement, BlowsLandAfterAFifthOfASecondThenEveryOnePointFourSeconds) {
    EnemyTestGame game;
    game.Equip(1, 1, 0);
    PlayerMovement::instance->playerHealth = 100.0f;
    // It waits far outside its chase range until the scaling is over, so no blow falls early.
    EnemyController& enemy = game.Spawn(Chaser(), {20.0f, 0.0f, 0.0f});
    game.h->Step(1.6f);  // past the scaling
    // Only after the scaling, which would overwrite it.
    enemy.enemyPower = 5;
    enemy.transform().SetPosition(game.player.transform().Position() + Vec3{0.5f, 0.0f, 0.0f});
    game.h->StepFrames(1);  // the attack begins on the first frame in range
    game.h->Step(0.1f);
    EXPECT_EQ(game.PlayerHealth(), 100.0f) << "the blow is not dealt yet";
    // Now 0.25 s into the attack, past the delay of 0.2 s. The next steps bring it to 1.45 s,
    // still without a second blow, and to 1.7 s, past the one due at 1.6 s.
    game.h->Step(0.15f);
    EXPECT_EQ(game.PlayerHealth(), 95.0f);
    game.h->Step(1.2f);
    EXPECT_EQ(game.PlayerHealth(), 95.0f) << "recovering";
    game.h->Step(0.25f);
    EXPECT_EQ(game.PlayerHealth(), 90.0f) << "the second blow, 1.4 s after the first";
}

TEST(EnemyMovement, AnEnemyThatDiesWithABlowPendingDealsNoDamage) {
    EnemyTestGame game;
    game.Equip(100, 100, 0);
    PlayerMovement::instance->playerHealth = 100.0f;
    EnemyController& enemy = game.Spawn(Chaser(), {0.5f, 0.0f, 0.0f});
    // Three frames are about 0.05 s: the attack has begun, but its blow is not due until 0.2 s.
    game.h->StepFrames(3);
    enemy.ReduceHealth(1000.0f);
    // Covers the moment of the pending blow as well as the one-second fade.
    game.h->Step(1.5f);
    EXPECT_EQ(game.PlayerHealth(), 100.0f);
}

// The player stands 9 units away, outside the normal range of 5 but inside the widened 12, so only
// a hit can make this enemy come. The boost adds 0.5 to the speed and 7 to the range, and further
// hits must not add to it again.
TEST(EnemyMovement, AProjectileWidensTheChaseForSevenSecondsOnce) {
    EnemyTestGame game;
    game.Equip(1, 1, 0);
    EnemyController& enemy = game.Spawn(Chaser(), {9.0f, 0.0f, 0.0f});
    EnemyMovement& movement = *enemy.GetComponent<EnemyMovement>();
    SceneObject& home = game.Home({9.0f, 0.0f, 0.0f});
    movement.homePos = &home;
    game.h->StepFrames(2);
    for (int i = 0; i < 10; ++i) enemy.OnTriggerEnter2D(game.Attacker("Projectile", {9.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(movement.movementSpeed, 2.5f) << "ten hits raise the speed once";
    EXPECT_FLOAT_EQ(movement.chaseMaxRange, 12.0f);
    game.h->Step(1.0f);
    EXPECT_LT(DistanceToPlayer(game, enemy), 9.0f) << "it comes after the player";
    // Puts the player beyond even the widened range: the enemy has come about 2.5 units closer, so
    // the gap becomes roughly 20.5.
    game.player.transform().SetPosition(game.player.transform().Position() + Vec3{-14.0f, 0.0f, 0.0f});
    // With the second before, 7.1 s have passed since the hits, just beyond the boost's seven
    // seconds.
    game.h->Step(6.1f);
    EXPECT_FLOAT_EQ(movement.movementSpeed, 2.0f);
    EXPECT_FLOAT_EQ(movement.chaseMaxRange, 5.0f);
    game.h->Step(10.0f);
    EXPECT_EQ(enemy.transform().Position(), home.transform().Position()) << "out of reach again: home";
}

// Object names in the scene have to equal the names of the enum values, because the same text
// finds the object and is compared with its kind.
TEST(EnemyMovement, TheHomeIslandPlacesSixKindsWithArtAndBars) {
    EnemyTestGame game;
    for (const char* kind : {"Slime", "Bat", "Lizard", "Imp", "Skeleton", "Beast"}) {
        SceneObject* enemy = game.h->Find(kind);
        ASSERT_NE(enemy, nullptr) << kind;
        EXPECT_EQ(enemy->Tag(), "Enemy") << kind;
        auto* controller = enemy->GetComponent<EnemyController>();
        ASSERT_NE(controller, nullptr) << kind;
        EXPECT_EQ(std::string(EnumName(controller->enemyName)), kind);
        EXPECT_TRUE(controller->healthBar) << kind;
        // The 7 matches what a projectile hit adds to the chase range, so even a boosted enemy
        // would not reach the player at the start.
        EXPECT_GT(DistanceToPlayer(game, *controller),
                  enemy->GetComponent<EnemyMovement>()->chaseMaxRange + 7.0f)
            << kind << " waits out of reach of the game's start";
    }
}
