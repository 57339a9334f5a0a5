#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

/// Physics queries against the current runtime's PhysicsWorld. They see colliders enabled and
/// objects moved since the last physics step too. Call them from game code (Update, FixedUpdate,
/// sequences, callbacks), not while a runtime is being destroyed. Returned colliders are owned
/// by their objects; do not keep the pointers past the frame.
class Physics2D {
public:
    /// Every collider that overlaps the circle (centre and radius in world units).
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     const QueryFilter& filter = {});
    /// The first collider (in enable order) that overlaps the circle, or nullptr.
    static Collider2D* OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    /// Every collider that overlaps the axis-aligned box (centre and full size in world units).
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, const QueryFilter& filter = {});
    /// Every collider that contains the world point.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
    /// The first collider (in enable order) that contains the world point, or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, const QueryFilter& filter = {});
    /// The nearest collider along a ray (direction need not be unit length; distance in world units).
    static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                               const QueryFilter& filter = {});
};

}  // namespace engine
