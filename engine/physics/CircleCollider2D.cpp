/*
 * Stores a circle's radius and describes it as a shape, so that setting an equal radius triggers
 * no change signal.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeChanged();
}

ColliderShape CircleCollider2D::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
