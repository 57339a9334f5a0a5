// An enemy's fight in the real game scene: its numbers scaled to the player's level, the
// player's melee and projectile hits with their talents and bonuses, its blows through the
// player's armour, and one death with its rewards.

#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SaveKeys.h"
#include "game/items/Loot.h"
#include "game/items/LootManager.h"
#include "game/quests/KillingQuestsManager.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "tests/game/combat/EnemyTestGame.h"

using namespace engine;
using namespace game;
using game::test::EnemyTestGame;
using game::test::StandingEnemy;

// Each case checks both sides of the scaling at 1.5 seconds: at 1.4 s the maximum is still the
// tuning's 20, at 1.6 s it has the scaled value. At level 7 an ordinary enemy gets 20 + 25 = 45,
// and a boss gets 10.5 more before the rounding.
TEST(EnemyController, StatsScaleToTheLevelAfterOneAndAHalfSeconds) {
    struct Case {
        int level;
        bool boss;
        bool armory;
        int health;  // base 20
        int power;   // base 6
    };
    const Case cases[] = {
        {1, false, false, 22, 4},     // m 2; below level 3 the power drops by 2
        {7, false, false, 45, 7},     // ceiling(24.5) = 25
        {7, true, false, 56, 7},      // 20 + 25 + 10.5 = 55.5, to even 56
        {39, true, false, 210, 9},    // ceiling(175.5) = 176 plus 13.5: 209.5 to even 210
        {40, true, true, 192, 11},    // 4 x 40 = 160 plus 12; the armory buff from level 20 on
        {99, false, false, 515, 14},  // m 5 above 80; +8
        {100, false, true, 520, 20},  // exactly 100: +14 with the buff
        {101, false, true, 525, 17},  // above 100 like 80 to 99: +11
    };
    for (const Case& c : cases) {
        // A new game for each case, so that the level, the buff and the enemy's scaling delay all
        // start afresh.
        EnemyTestGame game;
        game.SetLevel(c.level);
        game.SetArmoryBuff(c.armory);
        EnemySO tuning = StandingEnemy(20.0f, 6);
        tuning.isBoss = c.boss;
        EnemyController& enemy = game.Spawn(tuning);
        game.h->Step(1.4f);
        EXPECT_EQ(enemy.maxHealth, 20.0f) << "level " << c.level << ": scene values until the scaling";
        game.h->Step(0.2f);
        EXPECT_EQ(enemy.maxHealth, static_cast<float>(c.health)) << "level " << c.level;
        EXPECT_EQ(enemy.curHealth, enemy.maxHealth) << "level " << c.level;
        EXPECT_EQ(enemy.enemyPower, c.power) << "level " << c.level;
    }
}

// Only exact halves go to the even side: 2.5 goes down and 3.5 goes up. The value -0.6 is no half,
// so it goes to the nearest whole number, -1, and is not cut off to 0.
TEST(EnemyController, RoundingSendsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    EXPECT_EQ(RoundHalfToEven(3.5), 4);
    EXPECT_EQ(RoundHalfToEven(55.5), 56);
    EXPECT_EQ(RoundHalfToEven(-0.6), -1);
}

TEST(EnemyController, AHitBeforeTheScalingCountsAgainstTheSceneHealthThenIsForgotten) {
    EnemyTestGame game;
    game.SetLevel(7);
    game.Equip(5, 5, 0);
    EnemyController& enemy = game.Spawn(StandingEnemy(20.0f));
    // Two frames let the enemy start while staying far short of the 1.5 seconds at which its
    // health is replaced.
    game.h->StepFrames(2);
    // The handler is called directly, so the hit lands at this exact moment without waiting for
    // the physics. Power 5 takes the scene health from 20 to 15.
    enemy.OnTriggerEnter2D(game.Attacker("Projectile", {19.0f, 0.0f, 0.0f}));
    EXPECT_EQ(enemy.curHealth, 15.0f);
    game.h->Step(1.5f);
    EXPECT_EQ(enemy.curHealth, 45.0f) << "the scaling resets the health to the new maximum";
}

// The power talents multiply by 1.05 and round halves to even: 10 gives 10.5 and then 10, 30 gives
// 31.5 and then 32. A consumable adds its value on top, so the projectile case with both comes to
// 21 + 3 = 24. Each modifier counts only for its own kind of hit.
TEST(EnemyController, HitDamageCarriesEachModifier) {
    struct Case {
        const char* what;
        const char* tag;
        int power;
        TalentsSectorType sector;
        TalentBonusType talent;
        ConsumableBonusType bonus;
        int bonusValue;
        float damage;
    };
    const auto none = TalentBonusType::UnlockDagger_RangeTier1;  // no effect on damage
    const Case cases[] = {
        {"melee, bare", "HitBox", 12, TalentsSectorType::Range, none, ConsumableBonusType::None, 0, 12.0f},
        {"melee, power talent rounds 10.5 to 10", "HitBox", 10, TalentsSectorType::Melee,
         TalentBonusType::UnlockAP_MeleeTier1, ConsumableBonusType::None, 0, 10.0f},
        {"melee, power talent rounds 31.5 to 32", "HitBox", 30, TalentsSectorType::Melee,
         TalentBonusType::UnlockAP_MeleeTier1, ConsumableBonusType::None, 0, 32.0f},
        {"melee, consumable", "HitBox", 12, TalentsSectorType::Range, none,
         ConsumableBonusType::MeleeAttackPower, 4, 16.0f},
        {"melee ignores the range consumable", "HitBox", 12, TalentsSectorType::Range, none,
         ConsumableBonusType::RangeAttackPower, 4, 12.0f},
        {"melee ignores the range talent", "HitBox", 30, TalentsSectorType::Range,
         TalentBonusType::UnlockAP_RangeTier2, ConsumableBonusType::None, 0, 30.0f},
        {"projectile, bare", "Projectile", 9, TalentsSectorType::Range, none, ConsumableBonusType::None, 0,
         9.0f},
        {"projectile, power talent and consumable", "Projectile", 20, TalentsSectorType::Range,
         TalentBonusType::UnlockAP_RangeTier2, ConsumableBonusType::RangeAttackPower, 3, 24.0f},
        {"projectile ignores the melee talent", "Projectile", 20, TalentsSectorType::Melee,
         TalentBonusType::UnlockAP_MeleeTier1, ConsumableBonusType::None, 0, 20.0f},
    };
    for (const Case& c : cases) {
        EnemyTestGame game;
        // Melee and range get the same power, so a difference between the cases can come only from
        // the tag, the talent or the consumable.
        game.Equip(c.power, c.power, 0);
        EnemyTestGame::OwnOnly(c.sector, c.talent);
        if (c.bonus != ConsumableBonusType::None) {
            ConsBonusesManager::instance->EnableConsBuff(c.bonus, 60, c.bonusValue);
        }
        EnemyController& enemy = game.Spawn(StandingEnemy(200.0f));
        // Wait until the scaling is over. It sets the health to the new maximum, which would wipe
        // out the damage of an earlier hit.
        game.h->Step(1.6f);
        const float before = enemy.curHealth;
        enemy.OnTriggerEnter2D(game.Attacker(c.tag, {19.5f, 0.0f, 0.0f}));
        EXPECT_EQ(before - enemy.curHealth, c.damage) << c.what;
        // The enemy remembers which kind of hit came last, and the extra-loot talent depends on
        // that.
        EXPECT_EQ(enemy.ReturnIsLastHitMelee(), std::string(c.tag) == "HitBox") << c.what;
    }
}

// The third swing comes 0.85 s after the first but only 0.35 s after the ignored one. That it
// counts shows that an ignored swing does not restart the lock of 0.8 s.
TEST(EnemyController, MeleeHitsLockOutForAMomentButProjectilesNever) {
    EnemyTestGame game;
    game.Equip(5, 5, 0);
    EnemyController& enemy = game.Spawn(StandingEnemy(200.0f));
    game.h->Step(1.6f);
    const float full = enemy.curHealth;
    Collider2D& sword = game.Attacker("HitBox", {19.7f, 0.0f, 0.0f});
    enemy.OnTriggerEnter2D(sword);
    game.h->Step(0.5f);
    enemy.OnTriggerEnter2D(sword);
    EXPECT_EQ(full - enemy.curHealth, 5.0f) << "the second swing 0.5 s later is ignored";
    game.h->Step(0.35f);
    enemy.OnTriggerEnter2D(sword);
    EXPECT_EQ(full - enemy.curHealth, 10.0f) << "after 0.8 s a swing counts again";

    Collider2D& arrow = game.Attacker("Projectile", {19.0f, 0.0f, 0.0f});
    // The last swing has just locked out melee, yet both arrows count: 10 from the two swings that
    // landed plus 2 x 5.
    enemy.OnTriggerEnter2D(arrow);
    enemy.OnTriggerEnter2D(arrow);
    EXPECT_EQ(full - enemy.curHealth, 20.0f) << "two projectiles in one frame hit twice";
}

TEST(EnemyController, HitsKnockTheEnemyAwayFromWhatHitIt) {
    EnemyTestGame game;
    game.Equip(1, 1, 0);
    EnemyController& enemy = game.Spawn(StandingEnemy(200.0f));
    game.h->Step(1.6f);
    const Vec3 start = enemy.transform().Position();
    // Attacker takes an offset from the player, so the player's position is subtracted to put the
    // hit box one unit left of the enemy. The push is then 0.3 x 1 to the right.
    enemy.OnTriggerEnter2D(
        game.Attacker("HitBox", start - game.player.transform().Position() - Vec3{1.0f, 0, 0}));
    EXPECT_NEAR(enemy.transform().Position().x - start.x, 0.3f, 1e-4f) << "melee: 0.3 of the distance";
    // Measured again because the melee hit has already moved the enemy. The projectile comes from
    // one unit above this new place and pushes it a full unit down.
    const Vec3 mid = enemy.transform().Position();
    enemy.OnTriggerEnter2D(
        game.Attacker("Projectile", mid - game.player.transform().Position() + Vec3{0, 1.0f, 0}));
    EXPECT_NEAR(enemy.transform().Position().y - mid.y, -1.0f, 1e-4f) << "projectile: the whole distance";
}

// Both hits arrive before any frame passes, so the enemy object still exists when the second one
// comes in. The death itself has to make sure that the rewards are paid once.
TEST(EnemyController, DeathRewardsOnceEvenWhenTwoHitsLandInOneFrame) {
    EnemyTestGame game;
    game.SetLevel(8);
    game.Equip(50, 50, 0);
    XPManager& xp = *XPManager::instance;
    xp.targetXP = 100000;  // no level-up in between
    EnemyController& enemy = game.Spawn(StandingEnemy(5.0f));
    game.h->Step(1.6f);
    const int before = xp.currentXP;
    enemy.OnTriggerEnter2D(game.Attacker("HitBox", {19.5f, 0.0f, 0.0f}));
    enemy.OnTriggerEnter2D(game.Attacker("Projectile", {19.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(enemy.IsDying());
    // The division is on whole numbers, 8 / 3 = 2, so one reward is 10 + 2 = 12 and a double one
    // would show as 24.
    EXPECT_EQ(xp.currentXP - before, 12) << "base 10 plus level 8 / 3, once";
    EXPECT_TRUE(enemy.GetComponent<EnemyMovement>()->isAttacking) << "a dying enemy attacks no more";
    // The handle turns false when the object is destroyed. The plain reference would dangle by
    // then, so after the fade only the handle may be asked.
    ObjectRef<EnemyController> handle(enemy);
    game.h->Step(0.9f);
    EXPECT_TRUE(handle) << "it fades for a second";
    game.h->Step(0.2f);
    EXPECT_FALSE(handle) << "then it is gone";
    // Checked again after the removal, so that a reward paid late, during the fade or at its end,
    // would show as well.
    EXPECT_EQ(xp.currentXP - before, 12);
}

TEST(EnemyController, ADeathThatWinsTheLootRollThrowsOneEntryOfTheMonsterPoolOnce) {
    EnemyTestGame game;
    game.SetLevel(8);
    game.Equip(50, 50, 0);
    EnemySO tuning = StandingEnemy(5.0f);
    tuning.isChanceToDropLoot = true;
    tuning.chancesToNoLoot = 0;  // every roll of 1 to 9 beats it
    EnemyController& enemy = game.Spawn(tuning);
    game.h->Step(1.6f);
    const Vec3 at = enemy.transform().Position();
    auto thrown = [&game] { return game.h->Runtime().Scenes().FindObjectsOfType<Loot>(true).size(); };
    // No loot may lie in the scene beforehand, or the count of one below would not prove a single
    // throw.
    ASSERT_EQ(thrown(), 0u);
    enemy.OnTriggerEnter2D(game.Attacker("HitBox", {at.x - 0.5f, at.y, 0.0f}));
    enemy.OnTriggerEnter2D(game.Attacker("Projectile", {at.x - 0.5f, at.y, 0.0f}));
    game.h->StepFrames(1);
    EXPECT_EQ(thrown(), 1u) << "two killing hits in one frame throw one entry";
}

TEST(EnemyController, AKillCountsForItsKindOnlyAndIsStoredAtOnce) {
    EnemyTestGame game;
    game.SetLevel(8);
    game.Equip(50, 50, 0);
    KillingQuestsManager& kills = *KillingQuestsManager::instance;
    // The bat count is compared with its earlier value, while the lizard count is expected to be
    // exactly 1, which relies on a new game starting that kind at zero.
    const int batsBefore = kills.ReturnEnemyKillCount(EnemyName::Bat);
    EnemySO tuning = StandingEnemy(5.0f);
    tuning.enemyName = EnemyName::Lizard;
    EnemyController& enemy = game.Spawn(tuning);
    game.h->Step(1.6f);
    const Vec3 at = enemy.transform().Position();
    enemy.OnTriggerEnter2D(game.Attacker("HitBox", {at.x - 0.5f, at.y, 0.0f}));
    enemy.OnTriggerEnter2D(game.Attacker("Projectile", {at.x - 0.5f, at.y, 0.0f}));
    EXPECT_EQ(kills.ReturnEnemyKillCount(EnemyName::Lizard), 1) << "two hits in one frame, one kill";
    EXPECT_EQ(kills.ReturnEnemyKillCount(EnemyName::Bat), batsBefore);
    // Read straight from the store with no step or save call after the hits, so the kill itself
    // must have written the count.
    EXPECT_EQ(game.h->Store().GetInt(SaveKeys::EnemyKills(EnemyName::Lizard)), 1);
}

// At level 3 the plain reward is 10 + 3 / 3 = 11, and the bonus of 100 makes it 111. The two
// results are far enough apart to tell which way each draw went.
TEST(EnemyController, TheBonusExperienceTalentSometimesAddsItsBonus) {
    EnemyTestGame game;
    game.SetLevel(3);
    EnemyTestGame::OwnOnly(TalentsSectorType::Melee, TalentBonusType::UnlockExtraXPChance_MeleeTier3);
    EnemySO tuning = StandingEnemy();
    tuning.BonusXPToAddForBonusXPChanceTalent = 100;
    EnemyController& enemy = game.Spawn(tuning);
    int plain = 0, lucky = 0;
    for (int i = 0; i < 300; ++i) {
        // Asks for the reward without a kill, so one enemy can serve for all 300 draws.
        const int xp = enemy.RandomChanceForExtraXPFromTalent();
        // Any value other than 11 would be counted as lucky below, so unexpected amounts have to
        // stop the test first.
        ASSERT_TRUE(xp == 11 || xp == 111) << xp;
        (xp == 11 ? plain : lucky)++;
    }
    // 2 chances in 9: about 67 of 300.
    EXPECT_GT(lucky, 35);
    // The bounds lie more than four standard deviations (about 7.2) from the mean of 67, so chance
    // alone will hardly ever fail the test.
    EXPECT_LT(lucky, 100);
}

TEST(EnemyController, TheDamageTicksFiveTimesAndStopsAtZeroHealth) {
    EnemyTestGame game;
    game.Equip(2, 2, 0);
    EnemyTestGame::OwnOnly(TalentsSectorType::Melee, TalentBonusType::UnlockDot_MeleeTier2);
    EnemyController& enemy = game.Spawn(StandingEnemy(200.0f));
    game.h->Step(1.6f);
    const float full = enemy.curHealth;
    enemy.OnTriggerEnter2D(game.Attacker("HitBox", {19.5f, 0.0f, 0.0f}));
    // Long enough for all five ticks, which together with the swing of 2 make 7. The further three
    // seconds below would reveal a tick too many.
    game.h->Step(5.1f);
    EXPECT_EQ(full - enemy.curHealth, 2.0f + 5.0f) << "the swing and five ticks of 1";
    game.h->Step(3.0f);
    EXPECT_EQ(full - enemy.curHealth, 7.0f) << "no sixth tick";
}

// Armour 40 with the buff absorbs 40 / 10 + 40 / 20 = 6 of a blow of 7, leaving 1. Armour 30
// against power 1 would give -2, which has to become 0 because a negative blow would raise the
// player's health.
TEST(EnemyController, BlowsReachThePlayerThroughArmourNeverBelowZero) {
    struct Case {
        int power;
        int armour;
        bool armory;
        float damage;
    };
    const Case cases[] = {
        {7, 0, false, 7.0f},   // bare
        {7, 30, false, 4.0f},  // armour / 10
        {7, 40, true, 1.0f},   // the armory buff adds armour / 20
        {1, 30, false, 0.0f},  // wholly absorbed: 0, not a heal
    };
    for (const Case& c : cases) {
        EnemyTestGame game;
        game.Equip(1, 1, c.armour);
        game.SetArmoryBuff(c.armory);
        PlayerMovement::instance->playerHealth = 50.0f;
        EnemyController& enemy = game.Spawn(StandingEnemy(50.0f, 0));
        // Set by hand and used at once, with no step in between, because the scaling would replace
        // the power after 1.5 seconds.
        enemy.enemyPower = c.power;
        enemy.EnemyDamagePlayer();
        EXPECT_EQ(50.0f - game.PlayerHealth(), c.damage) << "power " << c.power << ", armour " << c.armour;
    }
}

// Unlike the tests that call the trigger handler themselves, this one goes the whole way from the
// key press through the swing and the physics to the enemy's health.
TEST(EnemyController, TheSwordSwungAtAnIslandEnemyHurtsItAndAKillGivesExperience) {
    EnemyTestGame game;
    game.Equip(30, 1, 0);
    XPManager::instance->targetXP = 100000;
    SceneObject& slime = *game.h->Find("Slime");
    EnemyController& enemy = *slime.GetComponent<EnemyController>();
    enemy.GetComponent<EnemyMovement>()->chaseMaxRange = 0.0f;  // it holds still in front of the sword
    // The character faces down at the start: the enemy stands just below.
    slime.transform().SetPosition(game.player.transform().Position() + Vec3{0.0f, -0.6f, 0.0f});
    const float full = enemy.curHealth;
    const int xpBefore = XPManager::instance->currentXP;
    game.h->PressKey(Key::E);
    game.h->Step(0.2f);
    ASSERT_LT(enemy.curHealth, full) << "the hit box met the enemy through the physics";
    EXPECT_TRUE(enemy.ReturnIsLastHitMelee());
    while (!enemy.IsDying()) {
        // One second outlasts the melee lock of 0.8 s, so the next swing can count. The enemy is
        // then put back below the player, because a melee hit pushes it away.
        game.h->Step(1.0f);
        slime.transform().SetPosition(game.player.transform().Position() + Vec3{0.0f, -0.6f, 0.0f});
        game.h->PressKey(Key::E);
        game.h->Step(0.2f);
        ASSERT_LT(XPManager::instance->currentXP - xpBefore, 1) << "no experience before the kill";
    }
    // Compared with the enemy's own figure, so the test holds when the tuning file changes. The
    // enemy can still be asked because it fades for a second before it is destroyed.
    EXPECT_EQ(XPManager::instance->currentXP - xpBefore, enemy.CalculateScaleXpToGive());
}

// A roll of 1 to 9 has to be above the threshold. With 6 the rolls 7, 8 and 9 drop, which is 3 in
// 9; with 9 none does. The talent lowers the threshold by one for a melee kill, so that 9 acts as
// 8 and only a roll of 9 drops.
TEST(EnemyController, TheLootRollDropsInNineMinusTheThresholdOfNine) {
    struct Case {
        bool canDrop;
        int threshold;
        bool meleeWithTalent;
        int drops;  // in 9
    };
    const Case cases[] = {
        {true, 6, false, 3},
        {true, 9, false, 0},  // never, however long it rolls
        {true, 9, true, 1},   // a melee kill with the extra-loot talent: 1 in 9
        {false, 0, false, 0},
    };
    for (const Case& c : cases) {
        EnemyTestGame game;
        EnemyTestGame::OwnOnly(TalentsSectorType::Melee,
                               c.meleeWithTalent ? TalentBonusType::UnlockExtraLootChanceEnemy_MeleeTier3
                                                 : TalentBonusType::UnlockAS_MeleeTier1);
        EnemySO tuning = StandingEnemy();
        tuning.isChanceToDropLoot = c.canDrop;
        tuning.chancesToNoLoot = c.threshold;
        EnemyController& enemy = game.Spawn(tuning);
        // Marks the last hit as melee without dealing damage, since the talent's effect on the
        // threshold needs both.
        if (c.meleeWithTalent) enemy.UpdateLastHitMelee();
        int drops = 0;
        const int rolls = 900;
        LootManager& loot = *LootManager::instance;
        for (int i = 0; i < rolls; ++i) {
            // The threshold is asked of the enemy on each roll and not taken from the case, so the
            // talent's change is part of what is tested.
            SceneObject* dropped = loot.DropOneFromPool(LootType::Monster, {0, 0}, enemy.ReturnChancesToNoLoot(),
                                                        enemy.isChanceToDropLoot);
            if (!dropped) continue;
            ++drops;
            // Removes each drop so that up to some hundreds of them do not pile up in the scene.
            Destroy(dropped);
        }
        if (c.drops == 0) {
            // Where no roll can win, the count must be exactly zero; a tolerance would hide a rare
            // drop.
            EXPECT_EQ(drops, 0) << c.threshold;
        } else {
            // For 3 in 9 the mean is 300 of 900 and the tolerance 50, about three and a half
            // standard deviations.
            EXPECT_NEAR(drops, rolls * c.drops / 9, rolls / 18) << c.threshold;
        }
    }
}
