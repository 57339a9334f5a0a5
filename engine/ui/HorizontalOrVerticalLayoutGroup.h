#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in one row (horizontal) or one column (vertical), `spacing` apart, the block placed
/// by `childAlignment`. With childControlWidth/Height the group also sizes its children along
/// that axis: to equal shares of the room (along the row or column) or to the full room
/// (across it) when force-expand is set, else to their preferred sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    Vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace engine
