#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyMovement;
struct EnemySO;

/// One enemy's health and fight: its numbers rescaled to the player's level 1.5 s after it
/// appears, the player's melee ("HitBox") and projectile ("Projectile") hits with every talent,
/// consumable and crystal bonus, its blows against the player through armour, and its death:
/// kill count, experience, fade and removal. Its partner EnemyMovement moves it and times
/// the blows. The object carries the tag "Enemy" and a trigger collider.
class EnemyController : public engine::Component {
public:
    static constexpr float kStatsScaleDelay = 1.5f;
    static constexpr float kMeleeLockout = 0.8f;
    static constexpr float kDeathFadeSeconds = 1.0f;
    static constexpr float kDamageReducedTextDelay = 0.2f;
    static constexpr int kDotTicks = 5;
    /// Pixels of a sprite to one world unit.
    static constexpr float kBarPixelsPerUnit = 16.0f;

    engine::ObjectRef<engine::Animator> anim;
    EnemyName enemyName = EnemyName::Slime;
    /// Base numbers until the stats are scaled, the scaled ones after.
    float maxHealth = 10.0f;
    int enemyPower = 1;
    int xpToGiveOnDeath = 1;
    bool isChanceToDropLoot = false;
    engine::ObjectRef<engine::ParticleSystem> hitParticles;
    bool isBoss = false;
    int chancesToNoLoot = 9;
    float curHealth = 10.0f;
    /// The fill of the bar over the enemy, a picture one pixel wide centred over the enemy; its
    /// x scale is the health fraction times healthBarFullWidth.
    engine::ObjectRef<engine::SpriteRenderer> healthBar;
    float healthBarFullWidth = 1.0f;
    /// Everything drawn over the enemy (bar, frame, debuff icons): faded out on death together.
    std::vector<engine::ObjectRef<engine::SpriteRenderer>> overheadRenderers;
    const engine::Sprite* transperentIcon = nullptr;
    engine::ObjectRef<engine::SpriteRenderer> rangeDebuffImage, meleeDebuffImage;
    engine::ObjectRef<engine::SpriteRenderer> rangeDebuffBgImage, meleeDebuffBgImage;
    int BonusXPToAddForBonusXPChanceTalent = 0;
    int hurtSoundNum = 0, attackSoundNum = 0, deathSoundNum = 0;
    bool isLastHitMeleeAttack = false;
    engine::ObjectRef<EnemyMovement> enemyMovementRef;
    bool isBeingAttacked = false;
    bool isStartedDieProcess = false;

    /// Copies a kind's base numbers (the scene builder and tests call it before Start).
    void ApplyTuning(const EnemySO& tuning);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Lowers health by `hpToReduce`, refreshes the bar and starts dying at 0 or below.
    void ReduceHealth(float hpToReduce);
    /// One blow: the enemy's power less the player's armour reduction, never below 0.
    void EnemyDamagePlayer();
    /// The no-loot threshold the death's loot roll must beat (a roll of 1 to 9): the enemy's own,
    /// one lower for a melee kill with the extra-loot talent.
    int ReturnChancesToNoLoot() const;
    void FadeOutEnemy();

    int CalculateScaleMaxHealth() const;
    int CalculateScaleAttackPower() const;
    int CalculateScaleXpToGive() const;
    int RandomChanceForExtraXPFromTalent() const;
    /// Melee: the hit box's damage; otherwise a projectile's, each with its talent and bonuses.
    float ReturnPlayerDamage(bool isMelee) const;

    void UpdateLastHitMelee() { isLastHitMeleeAttack = true; }
    void UpdateLastHitRanged() { isLastHitMeleeAttack = false; }
    bool ReturnIsLastHitMelee() const { return isLastHitMeleeAttack; }
    void UpdateMeleeDebuffIcon(const engine::Sprite* sprite);
    void UpdateRangeDebuffIcon(const engine::Sprite* sprite);
    void ResetMeleeDebuffIcon();
    void ResetRangeDebuffIcon();

    /// Dying has begun: the enemy takes no further hits.
    bool IsDying() const { return isDying_; }

private:
    engine::Sequence InitialiseStats();
    engine::Sequence MeleeLockout();
    engine::Sequence DamageOverTime(float tickDamage, const engine::Sprite* sprite);
    engine::Sequence ShowDamageReduced(int reduction);
    engine::Sequence RemoveAfterFade();
    void OnMeleeHit(engine::Vec3 hitFrom);
    void OnProjectileHit(engine::Vec3 hitFrom);
    void KnockBack(engine::Vec3 hitFrom, float strength);
    void PlayHitSounds() const;
    void HealPlayerByTalent(TalentBonusType talent) const;
    void StartDieProcess();
    void UpdateHealthBarUI();

    bool isDying_ = false;
};

/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfToEven(double value);

}  // namespace game
