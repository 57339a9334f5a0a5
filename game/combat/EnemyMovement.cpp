/*
 * Picks one of three behaviours each frame from the distance to the player: attack when close,
 * chase in the middle band, walk home beyond it. Attacks and the boost run as sequences beside
 * Update, with isAttacking and isRangeIncreased keeping a second one from starting. The blow
 * itself is handed to EnemyController, which in turn calls back here when it is shot or dies.
 */
#include "game/combat/EnemyMovement.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/combat/EnemyController.h"
#include "game/player/PlayerMovement.h"
#include "game/world/WalkingCreature.h"

using namespace engine;

namespace game {

void EnemyMovement::Start() {
    if (!myAnim) myAnim = GetComponent<Animator>();
    if (!enemyControllerRef) enemyControllerRef = GetComponent<EnemyController>();
    sprite_ = GetComponent<SpriteRenderer>();
    if (!target) {
        if (PlayerMovement* player = PlayerMovement::instance.Get()) target = &player->sceneObject();
    }
}

void EnemyMovement::Update() {
    SceneObject* player = target.Get();
    if (!player) return;
    const Vec3 toPlayer = player->transform().Position() - transform().Position();
    const float distance = toPlayer.Length();
    // Both limits belong to the chase. With ranges 1 and 5, a distance of exactly 1 or 5 chases,
    // above 5 goes home and below 1 attacks.
    if (distance >= chaseMinRange && distance <= chaseMaxRange) {
        FollowPlayer();
    } else if (distance >= chaseMaxRange) {
        MoveToHomePosition();
    } else {
        InteractingWithPlayer();
    }
    // Runs after every branch, so the last-move direction points at the player even while the
    // enemy walks home.
    SetMove("lastMoveX", "lastMoveY", toPlayer);
    FaceClipDirection();
}

void EnemyMovement::FaceClipDirection() {
    WalkingCreature::FaceClipDirection(myAnim.Get(), sprite_.Get());
}

void EnemyMovement::SetMove(const char* x, const char* y, Vec3 toward) {
    WalkingCreature::SetMove(myAnim.Get(), x, y, toward);
}

void EnemyMovement::StepTowards(Vec3 goal) {
    WalkingCreature::StepTowards(transform(), goal, movementSpeed);
}

void EnemyMovement::FollowPlayer() {
    // The target is used unchecked: Update has already returned if there is no player, and any
    // other caller must make sure of the same.
    const Vec3 goal = target.Get()->transform().Position();
    if (Animator* animator = myAnim.Get()) animator->SetBool("isMoving", true);
    SetMove("moveX", "moveY", goal - transform().Position());
    StepTowards(goal);
}

void EnemyMovement::MoveToHomePosition() {
    SceneObject* home = homePos.Get();
    if (!home) return;
    const Vec3 goal = home->transform().Position();
    SetMove("moveX", "moveY", goal - transform().Position());
    StepTowards(goal);
    // Walking home keeps the walk the chase left on; only arriving stops it.
    if (transform().Position() == goal) {
        if (Animator* animator = myAnim.Get()) animator->SetBool("isMoving", false);
    }
}

void EnemyMovement::InteractingWithPlayer() {
    if (Animator* animator = myAnim.Get()) {
        // Cleared before EnemyAttack, so the true set by a newly starting attack is not
        // overwritten in the same frame.
        animator->SetBool("isMoving", false);
        animator->SetBool("isAttacking", false);
    }
    EnemyAttack();
}

void EnemyMovement::EnemyAttack() {
    if (!isAttacking) attackSequence_ = StartSequence(Attack());
}

Sequence EnemyMovement::Attack() {
    // Stays up through the blow and the recovery, so attacks start at least 0.2 + 1.2 = 1.4
    // seconds apart. Distance is tested only before the start, not again when the blow lands.
    isAttacking = true;
    if (Animator* animator = myAnim.Get()) animator->SetBool("isAttacking", true);
    co_await Wait(kBlowDelay);
    EnemyController* controller = enemyControllerRef.Get();
    if (controller) controller->EnemyDamagePlayer();
    if (auto* sounds = SoundManager::instance.Get()) {
        sounds->PlayEnemySound(EnemySoundType::Attack, controller ? controller->attackSoundNum : 0);
    }
    co_await Wait(kAttackRecovery);
    isAttacking = false;
}

void EnemyMovement::IncreaseMaxChaseRadius() {
    // A hit during a boost neither stacks nor prolongs it. Speed 1 and range 5 become 1.5 and 12,
    // and Boost later subtracts the same amounts.
    if (isRangeIncreased) return;
    isRangeIncreased = true;
    movementSpeed += kBoostSpeed;
    chaseMaxRange += kBoostRange;
    boostSequence_ = StartSequence(Boost());
}

Sequence EnemyMovement::Boost() {
    co_await Wait(kBoostSeconds);
    isRangeIncreased = false;
    movementSpeed -= kBoostSpeed;
    chaseMaxRange -= kBoostRange;
}

void EnemyMovement::UpdateEnemyDied() {
    // Left true for good: stopping the attack sequence also stops the line that would clear it, so
    // EnemyAttack can no longer start anything.
    isAttacking = true;
    StopSequence(attackSequence_);
    StopSequence(boostSequence_);
}

}  // namespace game
