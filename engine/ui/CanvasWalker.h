#pragma once

#include <vector>

#include "engine/ui/UIElement.h"

namespace engine {

class Canvas;
class FontRasterizer;

/// Walks the object tree of one root canvas, for the UI system's two per-frame passes.
class CanvasWalker {
public:
    /// Sizes the canvas to the window, fits content size fitters (children before parents),
    /// then lays out layout groups (parents before children) and clamps scroll views after
    /// their content is placed.
    static void Layout(Canvas& canvas, FontRasterizer* fonts);
    /// Appends one element per enabled graphic of every active object below the canvas, in draw
    /// order (an object's graphics before its children; children in sibling order), with
    /// screen rectangles, group alpha and flags, and clipping from masks and scroll viewports.
    static void Collect(Canvas& canvas, std::vector<UIElement>& out);
};

}  // namespace engine
