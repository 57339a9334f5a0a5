/*
 * Arranges children in equal cells. GridShape turns a child count into columns and rows, and both
 * PreferredSize and SetLayout build on it, so they agree for the same children and width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

std::pair<int, int> GridLayoutGroup::GridShape(int count) const {
    if (count <= 0) return {0, 0};
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            break;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows give (7 + 3 - 1) / 3 = 3 columns.
            columns = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
            break;
        case Constraint::Flexible: {
            float inner = OwnRect().Size().x - padding.left - padding.right;
            // n columns take n * cell + (n - 1) * gap, which fits while n is at most (inner + gap)
            // / (cell + gap). With cells of 100, a gap of 10 and 320 inside, 330 / 110 gives 3.
            float step = cellSize.x + spacing.x;
            // The small slack keeps an exact fit from losing a column to rounding.
            columns = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : count;
            columns = std::max(1, columns);
            break;
        }
    }
    // Drops columns that would stay empty, so alignment acts on the filled block. Both values are
    // at least 1 here, so the division below never divides by zero.
    columns = std::min(columns, count);
    int rows = (count + columns - 1) / columns;
    return {columns, rows};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    auto [columns, rows] = GridShape(static_cast<int>(LayoutChildren().size()));
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {extent(columns, cellSize.x, spacing.x) + padding.left + padding.right,
            extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    auto [columns, rows] = GridShape(static_cast<int>(children.size()));
    Vec2 own = OwnRect().Size();
    Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vec2 inner{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    Vec2 start{padding.left + (inner.x - block.x) * HorizontalFraction(childAlignment),
               padding.top + (inner.y - block.y) * VerticalFractionFromTop(childAlignment)};
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Vec2 offset{start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)};
        PlaceChild(*children[i], offset, cellSize);
    }
}

}  // namespace engine
