#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;
class SceneObject;

/// Geometry of interface objects relative to their root canvas. The interface ignores
/// rotation; positions and scales compose from the root canvas down, so a panel scaled by a
/// tween moves and shrinks its whole content.
class RectTransformUtility {
public:
    /// Where an object's local space sits in its root canvas: canvas point = origin + scale * local.
    struct CanvasPlacement {
        Canvas* canvas = nullptr;
        Vec2 origin;
        Vec2 scale{1.0f, 1.0f};
    };

    /// The topmost enabled canvas at or above the object, or nullptr.
    static Canvas* RootCanvas(const SceneObject& object);
    /// The object's placement in its root canvas; nullopt when it is under no canvas.
    static std::optional<CanvasPlacement> Placement(const SceneObject& object);
    /// The rectangle in canvas units (origin bottom-left of the window, y up).
    static Rect CanvasRect(const RectTransform& rect);
    /// The rectangle in window pixels (origin top-left, y down).
    static Rect ScreenRect(const RectTransform& rect);
    /// Converts a window-pixel point to the rect's local space (pivot at the origin), as a
    /// pointer-following cursor or dragged icon needs. False if the rect is under no canvas or
    /// has a zero scale.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
    /// True when the window-pixel point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
    /// A canvas rectangle (origin bottom-left, y up) in window pixels of that canvas.
    static Rect CanvasToScreenRect(const Canvas& canvas, const Rect& canvasRect);
};

}  // namespace engine
