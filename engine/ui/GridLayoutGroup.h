#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells, filled left to right, then top to bottom (inventory
/// slots). Each child is sized to `cellSize`. The column count follows `constraint`: as many
/// as fit the width (Flexible), or a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vec2 PreferredSize() const override;
    /// Columns and rows for `childCount` children at the group's current width.
    std::pair<int, int> GridShape(int childCount) const;
};

}  // namespace engine
