/*
 * Stacks children along a main axis, x for a row and y for a column; Along picks the component, so
 * one body serves both. SetLayout settles every size first, because alignment needs the total
 * before the first child can be placed, then walks a cursor from child to child.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// Axis helpers: index 0 is x, 1 is y.
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Sums the children along the main axis and takes the largest across it. It reads ChildSize alone,
// without the expanded shares that SetLayout may hand out.
Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    std::vector<RectTransform*> children = LayoutChildren();
    Vec2 size;
    for (RectTransform* child : children) {
        Vec2 s = ChildSize(*child);
        Along(size, main) += Along(s, main);
        Along(size, cross) = std::max(Along(size, cross), Along(s, cross));
    }
    // The guard matters because size() - 1 is unsigned and would wrap to a huge number with no
    // children.
    if (!children.empty()) Along(size, main) += spacing * static_cast<float>(children.size() - 1);
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    Vec2 own = OwnRect().Size();
    Vec2 inner{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float gaps = spacing * static_cast<float>(children.size() - 1);

    std::vector<Vec2> sizes;
    for (RectTransform* child : children) {
        Vec2 s = ChildSize(*child);
        // An equal share of what the gaps leave: 320 inside, 3 children and a spacing of 10 give
        // (320 - 20) / 3 = 100 each. Gaps wider than the room give 0, not a negative size.
        if (controlMain && expandMain) Along(s, main) = std::max(0.0f, (Along(inner, main) - gaps) / children.size());
        if (controlCross && expandCross) Along(s, cross) = std::max(0.0f, Along(inner, cross));
        sizes.push_back(s);
    }
    float total = gaps;
    for (const Vec2& s : sizes) total += Along(s, main);

    // Fractions of the free room before the block (main axis) and before each child (cross).
    float hFraction = HorizontalFraction(childAlignment), vFraction = VerticalFractionFromTop(childAlignment);
    float mainFraction = vertical_ ? vFraction : hFraction, crossFraction = vertical_ ? hFraction : vFraction;
    Vec2 start{padding.left, padding.top};
    // If the children are larger than the room, the free room is negative and a non-zero fraction
    // moves the block back past the padding.
    float cursor = Along(start, main) + (Along(inner, main) - total) * mainFraction;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 offset;
        Along(offset, main) = cursor;
        Along(offset, cross) = Along(start, cross) + (Along(inner, cross) - Along(sizes[i], cross)) * crossFraction;
        PlaceChild(*children[i], offset, sizes[i]);
        cursor += Along(sizes[i], main) + spacing;
    }
}

}  // namespace engine
