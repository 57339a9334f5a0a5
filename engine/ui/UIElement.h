#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// One drawn interface element as the UI system sees it in a frame: where it lands on the
/// screen and what its canvas groups and clipping parents make of it. Built for every active
/// graphic, in draw order, before the pointer is processed and again before drawing.
struct UIElement {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    /// The element's rectangle in window pixels (origin top-left, y down).
    Rect screenRect;
    /// Window pixels per local unit along x and y: the canvas scale times every scale from the
    /// canvas down to the element (a panel opening with a scale tween shrinks its content).
    Vec2 pixelScale{1.0f, 1.0f};
    /// Product of the alphas of the canvas groups above (and on) the element.
    float groupAlpha = 1.0f;
    /// Intersection of the clipping rectangles above, in window pixels; none when unclipped.
    std::optional<Rect> clip;
    /// False below a canvas group that does not block raycasts.
    bool blocksRaycasts = true;
    /// False below a canvas group that is not interactable.
    bool groupInteractable = true;
    /// False for the graphic of a Mask that hides it: not drawn, still hit by the pointer.
    bool visible = true;
};

}  // namespace engine
