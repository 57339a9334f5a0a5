#pragma once

#include "engine/core/Math.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The steps shared by the creatures that walk by setting their position directly (enemies, the
/// fox): a capped step toward a goal, the direction parameters of their animators, and the
/// mirroring of their right-facing side clips.
class WalkingCreature {
public:
    /// Moves `transform` toward `goal` by at most `speed` times this frame's duration, landing
    /// exactly on the goal when it is closer than that.
    static void StepTowards(engine::Transform& transform, engine::Vec3 goal, float speed);
    /// Writes `toward` into the animator's float parameters `x` and `y` (no animator: nothing).
    static void SetMove(engine::Animator* animator, const char* x, const char* y, engine::Vec3 toward);
    /// The side clips face right: mirrors them for the left, by the direction the running clip
    /// follows (the walk follows moveX, standing and attacking follow lastMoveX).
    static void FaceClipDirection(engine::Animator* animator, engine::SpriteRenderer* sprite);
};

}  // namespace game
