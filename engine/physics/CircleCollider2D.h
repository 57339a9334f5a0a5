#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle around the object's position plus the offset. A non-uniform scale uses the larger
/// of the x and y scales for the radius.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    /// A circle of `radius` local units.
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float Radius() const { return radius_; }
    /// Radius in the object's local units.
    void SetRadius(float radius);

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
