/*
 * Works out where an interface object's rectangle lies from its anchors, pivot and sizeDelta,
 * reading the parent's rectangle afresh on each call. Size asks ParentSize, which asks the
 * parent's Size, so a lookup climbs until it meets an object without a rectangle. LocalRect builds
 * on Size, and both the corner and the hit test build on LocalRect.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 RectTransform::ParentSize() const {
    SceneObject* parent = owner_.Parent();
    if (!parent || !parent->rectTransform()) return {};
    return parent->rectTransform()->Size();
}

Vec2 RectTransform::Size() const {
    Vec2 parent = ParentSize();
    // The anchors' span of the parent plus sizeDelta: with a parent 800 wide, anchors at 0.25 and
    // 0.75 and a sizeDelta of 20, the width is 400 + 20 = 420.
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * parent.x,
            sizeDelta.y + (anchorMax.y - anchorMin.y) * parent.y};
}

void RectTransform::SetSize(Vec2 size) {
    // Solves the sum in Size for sizeDelta, so the result holds for the parent's present size
    // only; a stretched element still changes when its parent is resized later.
    Vec2 parent = ParentSize();
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.x,
                 size.y - (anchorMax.y - anchorMin.y) * parent.y};
}

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition_ = {0.0f, 0.0f};
    pivot = {0.5f, 0.5f};
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    SceneObject* parent = owner_.Parent();
    if (!parent || !parent->rectTransform()) return {};
    RectTransform& p = *parent->rectTransform();
    Vec2 parentSize = p.Size();
    Vec2 parentMin{-p.pivot.x * parentSize.x, -p.pivot.y * parentSize.y};
    // With anchors apart, the pivot picks the point between them. For a parent of 800 by 600 with
    // a centred pivot, parentMin is (-400, -300), and both anchors at (1, 1) give (400, 300).
    Vec2 anchor{math::Lerp(anchorMin.x, anchorMax.x, pivot.x), math::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {parentMin.x + anchor.x * parentSize.x, parentMin.y + anchor.y * parentSize.y};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Transform& t = owner_.transform();
    return {t.TransformPoint(Vec3{r.x, r.y, 0}).XY(), t.TransformPoint(Vec3{r.x, r.y + r.height, 0}).XY(),
            t.TransformPoint(Vec3{r.x + r.width, r.y + r.height, 0}).XY(),
            t.TransformPoint(Vec3{r.x + r.width, r.y, 0}).XY()};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    // Testing in local space keeps the comparison a plain box test even when the object is rotated
    // or scaled. Points on the edges count as inside.
    Vec3 local = owner_.transform().InverseTransformPoint(Vec3{point.x, point.y, 0});
    Rect r = LocalRect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace engine
