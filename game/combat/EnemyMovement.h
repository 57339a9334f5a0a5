#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Animator;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyController;

/// How an enemy moves: every frame, from the distance to the player alone, it chases the
/// player, walks back to its home point or stands and attacks. Positions are set directly,
/// without physics velocity. One blow lands 0.2 s into each attack and the next attack may
/// start 1.2 s later. A projectile hit widens its chase range and quickens it for 7 s.
class EnemyMovement : public engine::Component {
public:
    static constexpr float kBlowDelay = 0.2f;
    static constexpr float kAttackRecovery = 1.2f;
    static constexpr float kBoostSeconds = 7.0f;
    static constexpr float kBoostSpeed = 0.5f;
    static constexpr float kBoostRange = 7.0f;

    engine::ObjectRef<engine::Animator> myAnim;
    /// The player; found at start when not set.
    engine::ObjectRef<engine::SceneObject> target;
    engine::ObjectRef<EnemyController> enemyControllerRef;
    /// World units per second.
    float movementSpeed = 1.0f;
    float chaseMaxRange = 5.0f;
    float chaseMinRange = 1.0f;
    /// The marker of the enemy's home point.
    engine::ObjectRef<engine::SceneObject> homePos;
    bool isRangeIncreased = false;
    bool isAttacking = false;

    void Start() override;
    void Update() override;

    /// The wounded boost: speed +0.5 and chase range +7 for 7 s, unless one is running.
    void IncreaseMaxChaseRadius();
    /// Ends all attacking: no blow still pending lands, and no new attack starts.
    void UpdateEnemyDied();

    void FollowPlayer();
    void MoveToHomePosition();
    void InteractingWithPlayer();
    void EnemyAttack();

private:
    engine::Sequence Attack();
    engine::Sequence Boost();
    void StepTowards(engine::Vec3 goal);
    void SetMove(const char* x, const char* y, engine::Vec3 toward);
    void FaceClipDirection();

    engine::ObjectRef<engine::SpriteRenderer> sprite_;
    engine::SequenceHandle attackSequence_{};
    engine::SequenceHandle boostSequence_{};
};

}  // namespace game
