/*
 * Offers the physics queries as static calls, forwarding each to the physics world of the current
 * runtime. The single-result overlap queries run the full query and keep its first entry, so they
 * cost as much as their list versions.
 */
#include "engine/physics/Physics2D.h"

#include "engine/app/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on every call instead of cached, so queries follow whichever runtime is current.
PhysicsWorld& World() {
    return Runtime::Current().System<PhysicsWorld>();
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter) {
    return World().OverlapCircleAll(center, radius, filter);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
    auto found = World().OverlapCircleAll(center, radius, filter);
    // An empty result becomes nullptr, so callers must check before use; nothing here picks the
    // nearest collider among several.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, const QueryFilter& filter) {
    return World().OverlapBoxAll(center, size, filter);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    return World().OverlapPointAll(point, filter);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    auto found = World().OverlapPointAll(point, filter);
    return found.empty() ? nullptr : found.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               const QueryFilter& filter) {
    return World().Raycast(origin, direction, distance, filter);
}

}  // namespace engine
