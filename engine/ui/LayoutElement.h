#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Per-child settings for layout groups: leave the child out of the layout, or give it a
/// preferred size (canvas units; negative means "use its current size").
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

}  // namespace engine
