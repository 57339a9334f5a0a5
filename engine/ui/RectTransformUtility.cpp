/*
 * Converts between an object's local space, the units of its outermost enabled canvas and window
 * pixels. Placement gathers an object's origin and scale relative to that canvas, and the other
 * conversions apply or invert them. Only position and scale are followed, so rotation has no
 * effect on the results.
 */
#include "engine/ui/RectTransformUtility.h"

#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* RectTransformUtility::RootCanvas(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // Keeps overwriting on the way up, so the outermost enabled canvas wins over nested ones.
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    }
    return root;
}

std::optional<RectTransformUtility::CanvasPlacement> RectTransformUtility::Placement(const SceneObject& object) {
    Canvas* canvas = RootCanvas(object);
    if (!canvas) return std::nullopt;
    std::vector<const SceneObject*> chain;
    // Stops short of the canvas's own object, since its transform is not part of a placement
    // relative to it.
    for (const SceneObject* o = &object; o != &canvas->sceneObject(); o = o->Parent()) chain.push_back(o);
    CanvasPlacement placement{canvas, {}, {1.0f, 1.0f}};
    // Runs from the outermost object inward, because a local position is scaled by its ancestors
    // but not by the object's own scale. A parent at x 10 with scale 2 and a child at x 5 give 10
    // + 2 * 5 = 20.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->transform();
        Vec2 local = t.LocalPosition().XY();
        placement.origin += Vec2{placement.scale.x * local.x, placement.scale.y * local.y};
        Vec3 s = t.LocalScale();
        placement.scale = {placement.scale.x * s.x, placement.scale.y * s.y};
    }
    return placement;
}

namespace {

Rect PlacedRect(const RectTransformUtility::CanvasPlacement& p, const Rect& local) {
    float x0 = p.origin.x + p.scale.x * local.x;
    float x1 = p.origin.x + p.scale.x * (local.x + local.width);
    float y0 = p.origin.y + p.scale.y * local.y;
    float y1 = p.origin.y + p.scale.y * (local.y + local.height);
    // A negative scale swaps the edges, and min and abs restore order: origin 0, scale -1 and a
    // local span of 0 to 50 give x -50, width 50.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

}  // namespace

Rect RectTransformUtility::CanvasRect(const RectTransform& rect) {
    auto placement = Placement(rect.sceneObject());
    if (!placement) return {};
    return PlacedRect(*placement, rect.LocalRect());
}

Rect RectTransformUtility::CanvasToScreenRect(const Canvas& canvas, const Rect& r) {
    float k = canvas.ScaleFactor();
    // The canvas measures y up and the window y down, so the top edge becomes the new y. With a
    // factor of 2 and a window 600 high, y 100 and height 50 give 600 - 150 * 2 = 300.
    return {r.x * k, static_cast<float>(Screen::height) - (r.y + r.height) * k, r.width * k, r.height * k};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
    auto placement = Placement(rect.sceneObject());
    if (!placement) return {};
    return CanvasToScreenRect(*placement->canvas, PlacedRect(*placement, rect.LocalRect()));
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              Vec2& localPoint) {
    auto placement = Placement(rect.sceneObject());
    // A zero scale cannot be divided out; localPoint is then left as it was. A true result means
    // only that the point was converted, not that it lies inside the rectangle.
    if (!placement || placement->scale.x == 0.0f || placement->scale.y == 0.0f) return false;
    Vec2 canvasPoint = placement->canvas->ScreenToCanvasPoint(screenPoint);
    localPoint = {(canvasPoint.x - placement->origin.x) / placement->scale.x,
                  (canvasPoint.y - placement->origin.y) / placement->scale.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    return ScreenRect(rect).Contains(screenPoint);
}

}  // namespace engine
