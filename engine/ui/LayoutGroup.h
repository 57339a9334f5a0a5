#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

/// Inner margins of a layout group, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Base of the layout groups: every frame, before the pointer is processed and before drawing,
/// the UI system asks each enabled group to place its active children (those with a rect
/// transform and no LayoutElement ignoring layout). Placed children are anchored to the
/// group's top-left corner; their pivots are kept.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Awake() override;

    /// Places the children now.
    virtual void SetLayout() = 0;
    /// The size that holds every child with padding and spacing, in canvas units.
    virtual Vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    /// The child's preferred size: its LayoutElement's, or else its current size.
    static Vec2 ChildSize(const RectTransform& child);
    /// Anchors the child to the top-left corner and sets its size and the offset of its
    /// top-left corner from the group's top-left corner (x right, y down).
    static void PlaceChild(RectTransform& child, Vec2 topLeftOffset, Vec2 size);
    RectTransform& OwnRect() const;
};

}  // namespace engine
