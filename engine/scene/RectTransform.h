#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// Layout of an interface object inside its parent's rectangle, in canvas units.
/// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one.
/// `anchoredPosition` (the pivot's offset from the anchor reference point) is what is stored,
/// so elements keep their place when the canvas changes size; the object's local position is
/// derived from it (and setting the local position sets it).
class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Size beyond what the anchors span; equals the size when both anchors coincide.
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }

    /// Width and height in canvas units.
    Vec2 Size() const;
    /// Sets the size without moving the anchors (adjusts sizeDelta).
    void SetSize(Vec2 size);
    /// Anchors both corners to the parent's edges with no margin (a full-parent stretch).
    void StretchToParent();
    /// The rectangle in the object's own local space (the pivot at the origin).
    Rect LocalRect() const;
    /// The anchor reference point in the parent's local space (relative to the parent's pivot).
    Vec2 AnchorReference() const;
    /// Bottom-left, top-left, top-right, bottom-right corners in world (canvas) space.
    std::array<Vec2, 4> WorldCorners() const;
    /// True when the world (canvas) point lies inside the rectangle.
    bool ContainsWorldPoint(Vec2 point) const;

    SceneObject& sceneObject() const { return owner_; }

private:
    Vec2 ParentSize() const;

    SceneObject& owner_;
    Vec2 anchoredPosition_{};
};

}  // namespace engine
