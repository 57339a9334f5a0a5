#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

/// What a ray cast hit: the collider, where (world units) and the surface normal there.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    /// Unit normal of the hit surface, pointing back toward the ray's origin side.
    Vec2 normal;
    /// World units from the ray's origin to the hit point.
    float distance = 0.0f;
};

}  // namespace engine
