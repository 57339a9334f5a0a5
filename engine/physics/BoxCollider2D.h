#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// An axis-aligned box in its object's local space (it turns with the object).
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    /// A box of `size` (full width and height, local units).
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    Vec2 Size() const { return size_; }
    /// Full width and height in the object's local units; negative values count as positive.
    void SetSize(Vec2 size);

    ColliderShape Shape() const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
