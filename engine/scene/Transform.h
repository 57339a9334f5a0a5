#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// Position, rotation (degrees about z) and scale of a scene object, local to its parent.
/// World values are composed through the parent chain on each call; a 2D game has few levels.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    /// Position relative to the parent (for interface objects: to the parent's pivot).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    /// Rotation about the z axis in degrees, counter-clockwise.
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    /// World position (world units; canvas units for interface objects).
    Vec3 Position() const;
    /// Moves the object so that its world position becomes `position`.
    void SetPosition(Vec3 position);
    /// World rotation in degrees.
    float Rotation() const;
    /// The product of the scales up the parent chain.
    Vec3 LossyScale() const;
    /// Converts a point in this object's local space to world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// Converts a world point to this object's local space.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Moves by a world-space offset.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }

    SceneObject& sceneObject() const { return owner_; }

private:
    const Transform* ParentTransform() const;

    SceneObject& owner_;
    Vec3 localPosition_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotation_ = 0.0f;
};

}  // namespace engine
