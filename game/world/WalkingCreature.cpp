/*
 * Stateless helpers for moving a creature and turning its picture. FaceClipDirection reads back
 * the animator's parameters, so it needs the direction to have been written before.
 */
#include "game/world/WalkingCreature.h"

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace game {

void WalkingCreature::StepTowards(Transform& transform, Vec3 goal, float speed) {
    const Vec3 at = transform.Position();
    const Vec3 left = goal - at;
    const float remaining = left.Length();
    const float step = speed * Time::deltaTime;
    // A speed of 4 over 0.25 s gives a step of 1; with 5 remaining, a fifth of the way is covered.
    // Already at the goal, the first branch avoids dividing by zero.
    transform.SetPosition(remaining <= step ? goal : at + left * (step / remaining));
}

void WalkingCreature::SetMove(Animator* animator, const char* x, const char* y, Vec3 toward) {
    if (!animator) return;
    animator->SetFloat(x, toward.x);
    animator->SetFloat(y, toward.y);
}

void WalkingCreature::FaceClipDirection(Animator* animator, SpriteRenderer* sprite) {
    if (!animator || !sprite) return;
    const float x =
        animator->GetBool("isMoving") ? animator->GetFloat("moveX") : animator->GetFloat("lastMoveX");
    // With no sideways part the sprite keeps its last facing.
    if (x != 0.0f) sprite->flipX = x < 0.0f;
}

}  // namespace game
