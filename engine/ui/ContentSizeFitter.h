#pragma once

#include "engine/scene/Component.h"

namespace engine {

class FontRasterizer;

/// Sizes its object to its content: the preferred size of the layout group on the same object,
/// or else of its Text. The UI system fits children before parents, then lays groups out, so a
/// scroll view's content grows with its list.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Applies the fit now.
    void Fit(FontRasterizer* fonts);
};

}  // namespace engine
