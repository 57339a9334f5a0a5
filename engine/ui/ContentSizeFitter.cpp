/*
 * Resizes an object to the preferred size of its enabled layout group or, failing that, of its
 * enabled text.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Fit(FontRasterizer* fonts) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform& rect = sceneObject().AddRectTransform();
    Vec2 preferred;
    // A disabled group is passed over and the text is tried; with neither, the size stays as it
    // is.
    if (LayoutGroup* group = GetComponent<LayoutGroup>(); group && group->Enabled()) {
        preferred = group->PreferredSize();
    } else if (Text* text = GetComponent<Text>(); text && text->Enabled()) {
        preferred = text->PreferredSize(fonts);
    } else {
        return;
    }
    // Starting from the current size keeps an unconstrained axis unchanged.
    Vec2 size = rect.Size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    rect.SetSize(size);
}

}  // namespace engine
