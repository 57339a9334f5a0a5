/*
 * Carries one enemy from its first frame to its removal: scaling its numbers to the player's
 * level, taking hits, dealing blows and paying out rewards. Trigger contacts go to a melee or a
 * projectile handler, which works out the damage and hands it to ReduceHealth; damage ticks use
 * the same call, and it alone leads into StartDieProcess. Timed parts run as sequences, so
 * isBeingAttacked and isDying_ carry the state that later contacts must respect. Managers reached
 * through an instance reference are checked at the point of use, and a missing one means a skipped
 * step or a neutral value. ApplyTuning must come before the delayed scaling, which rewrites the
 * base numbers in place.
 */
#include "game/combat/EnemyController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/combat/EnemyMovement.h"
#include "game/combat/EnemySO.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/LootManager.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "game/quests/KillingQuestsManager.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "game/upkeep/EnchantManager.h"

using namespace engine;

namespace game {
namespace {

// Without an experience manager the player counts as level 1, which gives a health multiplier of 2
// and an attack change of -2.
int PlayerLevel() {
    if (auto* xp = XPManager::instance.Get()) return xp->ReturnPlayerCurrentLevel();
    return 1;
}

// A missing talents manager reads as "talent not active", so callers need no check of their own.
bool IsTalentActive(TalentsSectorType sector, TalentBonusType talent) {
    auto* talents = TalentsManager::instance.Get();
    return talents && talents->IsSpecificTalentActive(sector, talent);
}

/// The set enchanting crystal's bonus to an attack of its kind (0 without one).
float CrystalBonus(CrystalType crystal) {
    return EnchantManager::ReturnActiveBonus(crystal);
}

// The bounds are inclusive and tested in rising order, so each line covers only the levels the
// lines above let through: level 9 gives 3.5, level 10 gives 4.0. A level below 1 gives 0 and so
// adds no health.
float HealthMultiplier(int level) {
    if (level < 1) return 0.0f;
    if (level <= 2) return 2.0f;
    if (level <= 4) return 3.0f;
    if (level <= 9) return 3.5f;
    if (level <= 19) return 4.0f;
    if (level <= 39) return 4.5f;
    if (level <= 59) return 4.0f;
    if (level <= 79) return 4.5f;
    return 5.0f;
}

// Below level 3 the result is negative, so a weak enemy's power can drop under zero;
// EnemyDamagePlayer clamps the blow for that case. The armory buff changes nothing before level
// 20. Level 100 has its own pair and must be tested before the last return, which serves 80 to 99
// and anything above 100.
int AttackPowerAddition(int level, bool armoryBuff) {
    if (level < 3) return -2;
    if (level <= 19) return 1;
    if (level <= 39) return armoryBuff ? 4 : 3;
    if (level <= 59) return armoryBuff ? 5 : 4;
    if (level <= 79) return armoryBuff ? 8 : 6;
    if (level == 100) return armoryBuff ? 14 : 10;
    return armoryBuff ? 11 : 8;
}

// Only the background is switched on and off. The slot's own renderer stays as it is and just
// changes picture, so hiding an icon means passing a blank sprite. Either renderer may be missing.
void ShowSlot(SpriteRenderer* background, SpriteRenderer* slot, const Sprite* sprite, bool on) {
    if (background) background->SetEnabled(on);
    if (slot) slot->sprite = sprite;
}

}  // namespace

// nearbyint follows the current floating-point rounding mode, and the halves-to-even result
// depends on that being the default one. std::round would differ, turning 2.5 into 3.
int RoundHalfToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Health starts full at the unscaled maximum. The speed and chase ranges in the tuning are not
// copied here, since they belong to EnemyMovement's fields. Calling this after the scaling would
// put the base numbers back.
void EnemyController::ApplyTuning(const EnemySO& tuning) {
    enemyName = tuning.enemyName;
    maxHealth = tuning.maxHealth;
    curHealth = tuning.maxHealth;
    enemyPower = tuning.enemyPower;
    xpToGiveOnDeath = tuning.xpToGiveOnDeath;
    isChanceToDropLoot = tuning.isChanceToDropLoot;
    chancesToNoLoot = tuning.chancesToNoLoot;
    isBoss = tuning.isBoss;
    BonusXPToAddForBonusXPChanceTalent = tuning.BonusXPToAddForBonusXPChanceTalent;
    hurtSoundNum = tuning.hurtSoundNum;
    attackSoundNum = tuning.attackSoundNum;
    deathSoundNum = tuning.deathSoundNum;
}

// References already set are kept; only empty ones are looked up on this object. Scaling is merely
// started here, so the enemy fights with its base numbers until the delay has passed.
void EnemyController::Start() {
    if (!anim) anim = GetComponent<Animator>();
    if (!enemyMovementRef) enemyMovementRef = GetComponent<EnemyMovement>();
    StartSequence(InitialiseStats());
    ResetMeleeDebuffIcon();
    ResetRangeDebuffIcon();
}

Sequence EnemyController::InitialiseStats() {
    co_await Wait(kStatsScaleDelay);
    // The scaled values overwrite the base ones they are computed from, so this must run once per
    // ApplyTuning; a second run would scale the scaled numbers again. Current health is refilled
    // to the new maximum, so damage taken during the delay does not carry over.
    maxHealth = static_cast<float>(CalculateScaleMaxHealth());
    curHealth = maxHealth;
    enemyPower = CalculateScaleAttackPower();
    UpdateHealthBarUI();
}

// ---- Scaling --------------------------------------------------------------------------------

int EnemyController::CalculateScaleMaxHealth() const {
    const int level = PlayerLevel();
    const float m = HealthMultiplier(level);
    // A boss gets three more multipliers as a flat extra, not multiplied by the level.
    const float boss = isBoss ? 3.0f * m : 0.0f;
    // The level part is rounded up first, then the whole sum goes to the nearest integer. Base 10
    // at level 5 has m = 3.5, so 10 + ceil(17.5) = 28; a boss adds 10.5, and 38.5 rounds to the
    // even 38.
    return RoundHalfToEven(maxHealth + std::ceil(m * static_cast<float>(level)) + boss);
}

// Adds to the present enemyPower, so the result is meaningful only while that still holds the base
// number. Base 5 at level 25 becomes 8, or 9 with the armory buff.
int EnemyController::CalculateScaleAttackPower() const {
    auto* stats = PlayerStatsManager::instance.Get();
    const bool armory = stats && stats->IsSpecificPassiveBuffTypeActive(PassiveBuffType::ArmoryQuestUnlock);
    return enemyPower + AttackPowerAddition(PlayerLevel(), armory);
}

// Integer division gives one extra point per three full levels: nothing at level 2, 3 at level 10.
// The stored base is left alone, so the player's level at the moment of the call counts.
int EnemyController::CalculateScaleXpToGive() const {
    return xpToGiveOnDeath + PlayerLevel() / 3;
}

// This only rolls; StartDieProcess checks the talent first. A roll of 8 or more adds the bonus on
// top of the level-scaled experience, and a lower one still pays the normal amount.
int EnemyController::RandomChanceForExtraXPFromTalent() const {
    const int roll = Random::Shared().Range(1, 10);
    const int xp = CalculateScaleXpToGive();
    return roll >= 8 ? xp + BonusXPToAddForBonusXPChanceTalent : xp;
}

// ---- Hits -----------------------------------------------------------------------------------

void EnemyController::OnTriggerEnter2D(Collider2D& other) {
    // Leaving here keeps a fading enemy from being pushed, healing the player or playing hurt
    // sounds, which the guard in StartDieProcess alone would not prevent.
    if (isDying_) return;
    if (other.CompareTag("HitBox")) {
        // While the lockout flag is up, further hit box contacts are dropped, so one swing cannot
        // count repeatedly. Projectiles are not held back by it.
        if (!isBeingAttacked) OnMeleeHit(other.transform().Position());
    } else if (other.CompareTag("Projectile")) {
        OnProjectileHit(other.transform().Position());
    }
}

// Both attack kinds share one formula and differ only in which stat, consumable bonus, crystal and
// talent they look up. Note that the power talent is tier 1 for melee but tier 2 for range.
float EnemyController::ReturnPlayerDamage(bool isMelee) const {
    const StatType stat = isMelee ? StatType::MeleeAttackPower : StatType::RangeAttackPower;
    const ConsumableBonusType bonus =
        isMelee ? ConsumableBonusType::MeleeAttackPower : ConsumableBonusType::RangeAttackPower;
    const CrystalType crystal =
        isMelee ? CrystalType::PurpleMeleeAttackPower : CrystalType::YellowRangeAttackPower;
    const bool powerTalent =
        isMelee ? IsTalentActive(TalentsSectorType::Melee, TalentBonusType::UnlockAP_MeleeTier1)
                : IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockAP_RangeTier2);
    auto* stats = PlayerStatsManager::instance.Get();
    const float power = stats ? static_cast<float>(stats->ReturnStatAmountByStatType(stat)) : 0.0f;
    const float extra = ConsBonusesManager::ReturnActiveBonusValue(bonus) + CrystalBonus(crystal);
    // The talent's 5% applies to the stat alone; consumable and crystal bonuses are added
    // afterwards, unmultiplied. Power 25 with 3 extra gives 26.25 + 3 = 29.25, rounded to 29,
    // against 28 without the talent. Only the talent branch rounds.
    if (powerTalent) return static_cast<float>(RoundHalfToEven(static_cast<double>(power) * 1.05 + extra));
    return power + extra;
}

void EnemyController::OnMeleeHit(Vec3 hitFrom) {
    isBeingAttacked = true;
    StartSequence(MeleeLockout());
    // Must be recorded before ReduceHealth, because a killing blow rolls for loot inside that call
    // and ReturnChancesToNoLoot reads the flag.
    UpdateLastHitMelee();
    const bool strong = IsTalentActive(TalentsSectorType::Melee, TalentBonusType::UnlockKB_MeleeTier1);
    // The push comes before the damage, so loot from a melee kill drops where the enemy was
    // knocked to. A projectile kill drops it at the spot of the hit, since the push there comes
    // last.
    KnockBack(hitFrom, strong ? 1.4f : 0.3f);
    PlayHitSounds();
    ReduceHealth(ReturnPlayerDamage(true));
    HealPlayerByTalent(TalentBonusType::UnlockHeal_MeleeTier2);
    if (IsTalentActive(TalentsSectorType::Melee, TalentBonusType::UnlockDot_MeleeTier2)) {
        auto* talents = TalentsManager::instance.Get();
        // Each accepted hit starts its own sequence. The lockout is far shorter than the ticking,
        // so several can run at once and their damage adds up.
        StartSequence(DamageOverTime(1.0f, talents ? talents->meleeDotSprite : nullptr));
    }
}

void EnemyController::OnProjectileHit(Vec3 hitFrom) {
    UpdateLastHitRanged();
    PlayHitSounds();
    // The boost starts before the damage so that, if this hit kills, UpdateEnemyDied can stop the
    // boost sequence just begun.
    if (EnemyMovement* movement = enemyMovementRef.Get()) movement->IncreaseMaxChaseRadius();
    ReduceHealth(ReturnPlayerDamage(false));
    HealPlayerByTalent(TalentBonusType::UnlockHeal_RangeTier2);
    const bool strong = IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockKB_RangeTier2);
    KnockBack(hitFrom, strong ? 2.1f : 1.0f);
}

Sequence EnemyController::MeleeLockout() {
    co_await Wait(kMeleeLockout);
    isBeingAttacked = false;
}

void EnemyController::KnockBack(Vec3 hitFrom, float strength) {
    const Vec3 at = transform().Position();
    // The push is a multiple of the present offset from the hit, not a fixed length: from 1 unit
    // away, strength 0.3 leaves the enemy at 1.3 and strength 1.4 at 2.4. A hit from the enemy's
    // exact position moves it nowhere.
    const Vec3 moved = at + (at - hitFrom) * strength;
    transform().SetPosition({moved.x, moved.y, 0.0f});
}

void EnemyController::PlayHitSounds() const {
    if (auto* sounds = SoundManager::instance.Get()) {
        sounds->HitDropSplashSound();
        sounds->PlayEnemySound(EnemySoundType::Hurt, hurtSoundNum);
    }
}

void EnemyController::HealPlayerByTalent(TalentBonusType talent) const {
    // Any talent other than the melee heal is looked up in the range sector, so a new heal talent
    // needs its own case here.
    const TalentsSectorType sector = talent == TalentBonusType::UnlockHeal_MeleeTier2
                                         ? TalentsSectorType::Melee
                                         : TalentsSectorType::Range;
    if (!IsTalentActive(sector, talent)) return;
    PlayerMovement* player = PlayerMovement::instance.Get();
    if (!player || player->playerHealth >= 100.0f) return;
    // Health is changed directly on the player, so saving it and refreshing both the bar and its
    // text have to be done here as well.
    player->playerHealth += 1.0f;
    player->SavePlayerHealth();
    if (auto* bar = HealthBar::instance.Get()) {
        bar->UpdateHealthBarUI();
        bar->UpdateHPStatsText();
    }
}

// Health may fall below zero; the bar clamps its fraction, and the test for death accepts any
// value at or under 0.
void EnemyController::ReduceHealth(float hpToReduce) {
    curHealth -= hpToReduce;
    UpdateHealthBarUI();
    if (ParticleSystem* particles = hitParticles.Get()) particles->Play();
    if (curHealth <= 0.0f) StartDieProcess();
}

void EnemyController::UpdateHealthBarUI() {
    SpriteRenderer* fill = healthBar.Get();
    if (!fill) return;
    // A maximum of zero or less shows an empty bar instead of dividing by it.
    const float fraction = maxHealth > 0.0f ? std::clamp(curHealth / maxHealth, 0.0f, 1.0f) : 0.0f;
    Transform& bar = fill->transform();
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({healthBarFullWidth * fraction, scale.y, scale.z});
    // The fill shrinks toward its left end: its centre moves left by half of what it lost.
    const Vec3 at = bar.LocalPosition();
    // With a full width of 32 and a quarter of the health left, 24 pixels are lost, or 1.5 world
    // units, and the centre moves to x = -0.75. The position is set outright, so a full bar sits
    // at local x 0.
    const float lostWidth = healthBarFullWidth * (1.0f - fraction) / kBarPixelsPerUnit;
    bar.SetLocalPosition({-lostWidth * 0.5f, at.y, at.z});
}

Sequence EnemyController::DamageOverTime(float tickDamage, const Sprite* sprite) {
    UpdateRangeDebuffIcon(sprite);
    // Ticks land 1 to 5 seconds after the hit, and the icon stays one second beyond the last. With
    // 1 damage per tick that is 5 health in all.
    for (int tick = 0; tick < kDotTicks; ++tick) {
        co_await Wait(1.0f);
        // The enemy may have died since the previous tick; skipping the call avoids more particles
        // on a fading body.
        if (curHealth > 0.0f) ReduceHealth(tickDamage);
    }
    co_await Wait(1.0f);
    ResetRangeDebuffIcon();
}

// ---- Blows against the player ---------------------------------------------------------------

void EnemyController::EnemyDamagePlayer() {
    auto* stats = PlayerStatsManager::instance.Get();
    const int reduction = stats ? stats->ReturnDamageReductionAmountByArmor() : 0;
    if (reduction > 0) StartSequence(ShowDamageReduced(reduction));
    // Armour stronger than the blow gives 0 rather than a negative amount: power 3 against a
    // reduction of 5 takes nothing.
    if (auto* bar = HealthBar::instance.Get()) bar->ReduceHP(std::max(0, enemyPower - reduction));
}

Sequence EnemyController::ShowDamageReduced(int reduction) {
    co_await Wait(kDamageReducedTextDelay);
    if (auto* animations = AnimationsManager::instance.Get()) {
        animations->FloatingTextParticles(
            Localize("AlertsFloating.DamageReduced") + ": " + std::to_string(reduction),
            FloatingTextType::RestoreHP);
    }
}

// ---- Death ----------------------------------------------------------------------------------

void EnemyController::StartDieProcess() {
    // Hits landing during the fade (a second blow in the same frame, a damage tick) find the
    // enemy dying and change nothing, so the kill counts and rewards once.
    if (isDying_) return;
    // Set before any of the steps below, so whatever they trigger already sees the enemy as dying.
    isDying_ = true;
    if (auto* sounds = SoundManager::instance.Get())
        sounds->PlayEnemySound(EnemySoundType::Death, deathSoundNum);
    // Cancels a blow still waiting to land, so the enemy cannot hurt the player after its own
    // death.
    if (EnemyMovement* movement = enemyMovementRef.Get()) movement->UpdateEnemyDied();
    if (KillingQuestsManager* kills = KillingQuestsManager::instance.Get()) kills->AddEnemyKillCount(enemyName);
    if (Animator* animator = anim.Get()) animator->SetTrigger("die");
    FadeOutEnemy();
    if (LootManager* loot = LootManager::instance.Get()) {
        const Vec3 at = transform().Position();
        loot->DropOneFromPool(LootType::Monster, {at.x, at.y}, ReturnChancesToNoLoot(), isChanceToDropLoot);
    }
    // This public flag guards the experience alone. If it was set beforehand, no experience is
    // paid, while the kill count, loot and fade still happen.
    if (!isStartedDieProcess) {
        isStartedDieProcess = true;
        const bool bonusTalent =
            IsTalentActive(TalentsSectorType::Melee, TalentBonusType::UnlockExtraXPChance_MeleeTier3);
        const int xp = bonusTalent ? RandomChanceForExtraXPFromTalent() : CalculateScaleXpToGive();
        if (auto* xpManager = XPManager::instance.Get()) xpManager->AddXP(xp);
    }
    StartSequence(RemoveAfterFade());
}

int EnemyController::ReturnChancesToNoLoot() const {
    int threshold = chancesToNoLoot;
    if (isLastHitMeleeAttack &&
        IsTalentActive(TalentsSectorType::Melee, TalentBonusType::UnlockExtraLootChanceEnemy_MeleeTier3)) {
        // Loot drops when the roll of 1 to 9 is above the threshold, so lowering it helps the
        // player: 6 lets 7 to 9 through, 5 also lets 6 through.
        threshold -= 1;
    }
    return threshold;
}

void EnemyController::FadeOutEnemy() {
    // Works on a copy, so adding the body's renderer does not alter the overhead list.
    std::vector<ObjectRef<SpriteRenderer>> faded = overheadRenderers;
    if (auto* body = GetComponent<SpriteRenderer>()) faded.emplace_back(body);
    for (const ObjectRef<SpriteRenderer>& ref : faded) {
        SpriteRenderer* renderer = ref.Get();
        if (!renderer) continue;
        // The callbacks hold the object reference instead of a raw pointer and look it up on each
        // use, because the renderer may be gone while the tween is still running.
        Tween::Alpha(
            renderer->sceneObject(), 0.0f, kDeathFadeSeconds,
            [ref] { return ref ? ref.Get()->color.a : 0.0f; },
            [ref](float alpha) {
                if (SpriteRenderer* r = ref.Get()) r->color.a = alpha;
            });
    }
}

// Waits exactly as long as the fade takes; destroying the object sooner would cut the fade short.
Sequence EnemyController::RemoveAfterFade() {
    co_await Wait(kDeathFadeSeconds);
    Destroy(&sceneObject());
}

// ---- Debuff icons ---------------------------------------------------------------------------

void EnemyController::UpdateMeleeDebuffIcon(const Sprite* sprite) {
    ShowSlot(meleeDebuffBgImage.Get(), meleeDebuffImage.Get(), sprite, true);
}

void EnemyController::UpdateRangeDebuffIcon(const Sprite* sprite) {
    ShowSlot(rangeDebuffBgImage.Get(), rangeDebuffImage.Get(), sprite, true);
}

// The slot's renderer stays enabled, so the blank picture is what actually hides the icon.
void EnemyController::ResetMeleeDebuffIcon() {
    ShowSlot(meleeDebuffBgImage.Get(), meleeDebuffImage.Get(), transperentIcon, false);
}

void EnemyController::ResetRangeDebuffIcon() {
    ShowSlot(rangeDebuffBgImage.Get(), rangeDebuffImage.Get(), transperentIcon, false);
}

}  // namespace game
