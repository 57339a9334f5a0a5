/*
 * Converts between local and world space by recursing through the parents, with nothing cached.
 * Going out, a point is scaled, rotated and then shifted at each level; going in, the same steps
 * are undone from the root down. For interface objects x and y live in the RectTransform, so the
 * other methods read the offset through LocalPosition rather than from the field.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Positive angles turn x towards y: (1, 0) at 90 degrees becomes about (0, 1). z passes through
// unchanged.
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * math::kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vec3 Transform::LocalPosition() const {
    if (const RectTransform* rect = owner_.rectTransform()) {
        Vec2 p = rect->AnchorReference() + rect->AnchoredPosition();
        return {p.x, p.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vec3 position) {
    // Stored even for interface objects, because LocalPosition still takes z from here.
    localPosition_ = position;
    if (RectTransform* rect = owner_.rectTransform()) {
        rect->SetAnchoredPosition(Vec2{position.x, position.y} - rect->AnchorReference());
    }
}

const Transform* Transform::ParentTransform() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled = Vec3::Scale(local, localScale_);
    Vec3 inParent = RotateZ(scaled, localRotation_) + LocalPosition();
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 unrotated = RotateZ(inParent - LocalPosition(), -localRotation_);
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    // The object's own scale and rotation do not move its origin, so only the parent's transform
    // is applied.
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    // Multiplied per axis without regard to rotation, so a parent of (2, 1) and a child of (3, 3)
    // give (6, 3) at any angle.
    return parent ? Vec3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

}  // namespace engine
