/*
 * Scrolls content inside a viewport by shifting its anchored position. Drags, the wheel and the
 * normalized setters each work out an offset in canvas units and hand it to MoveContent, which
 * converts it to the parent's units. They then call ClampContent, which pulls the content back to
 * its limits and reports a changed position, so a new way of moving the content should end with
 * that call too. Axes are passed as an index, 0 for x and 1 for y.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// The object doubles as the viewport when none is assigned, and the geometry below needs a rect
// transform on it.
void ScrollRect::Awake() { sceneObject().AddRectTransform(); }

SceneObject& ScrollRect::ViewportObject() const {
    SceneObject* v = viewport.Get();
    return v ? *v : sceneObject();
}

void ScrollRect::MoveContent(Vec2 canvasOffset) {
    SceneObject* c = content.Get();
    if (!c || !c->rectTransform()) return;
    // Anchored positions are in the parent's units; a scaled parent shrinks canvas offsets.
    Vec2 scale{1.0f, 1.0f};
    if (SceneObject* parent = c->Parent()) {
        if (auto placement = RectTransformUtility::Placement(*parent)) scale = placement->scale;
    }
    // A zero scale cannot be divided by, so the content stays put. Otherwise a canvas offset of 10
    // under a parent scaled by 0.5 becomes 20 anchored units.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    RectTransform& rect = *c->rectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{canvasOffset.x / scale.x, canvasOffset.y / scale.y});
}

void ScrollRect::ClampContent() {
    SceneObject* c = content.Get();
    SceneObject& view = ViewportObject();
    if (!c || !c->rectTransform() || !view.rectTransform()) return;
    if (movementType == MovementType::Clamped) {
        Rect contentRect = RectTransformUtility::CanvasRect(*c->rectTransform());
        Rect viewRect = RectTransformUtility::CanvasRect(*view.rectTransform());
        Vec2 pivot = c->rectTransform()->pivot;
        Vec2 offset;
        for (int axis = 0; axis < 2; ++axis) {
            if (axis == 0 ? !horizontal : !vertical) continue;
            float min = Min(contentRect, axis), max = min + Size(contentRect, axis);
            float viewMin = Min(viewRect, axis), viewMax = viewMin + Size(viewRect, axis);
            // Content smaller than the view counts as view-sized around its pivot, so it rests
            // against the side its pivot names.
            float excess = Size(viewRect, axis) - Size(contentRect, axis);
            // With a view from 0 to 100, content from 50 to 90 and a pivot of 1, the excess is 60
            // and the range widens to -10 to 90. The top offset of 10 then lifts the content to 60
            // to 100, flush with the top.
            if (excess > 0.0f) {
                float p = axis == 0 ? pivot.x : pivot.y;
                min -= excess * p;
                max += excess * (1.0f - p);
            }
            // A negative minOffset means a gap at the low edge, a positive maxOffset one at the
            // high edge. Content from 20 to 320 in a view from 0 to 100 gives -20 and moves down
            // by 20. After the widening above, both gaps cannot occur at once.
            float minOffset = viewMin - min, maxOffset = viewMax - max;
            if (minOffset < -0.001f) {
                Along(offset, axis) = minOffset;
            } else if (maxOffset > 0.001f) {
                Along(offset, axis) = maxOffset;
            }
        }
        if (offset.x != 0.0f || offset.y != 0.0f) MoveContent(offset);
    }
    Vec2 now{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    if (now != lastNormalized_) {
        // The stored position starts at -1, so the first call records it without an event. Storing
        // it before Invoke matters when a listener sets a position: the nested ClampContent then
        // compares against the new value.
        bool first = lastNormalized_.x < 0.0f;
        lastNormalized_ = now;
        if (!first) onValueChanged.Invoke(now);
    }
}

float ScrollRect::Normalized(int axis) {
    SceneObject* c = content.Get();
    SceneObject& view = ViewportObject();
    if (!c || !c->rectTransform() || !view.rectTransform()) return 0.0f;
    Rect contentRect = RectTransformUtility::CanvasRect(*c->rectTransform());
    Rect viewRect = RectTransformUtility::CanvasRect(*view.rectTransform());
    float hidden = Size(contentRect, axis) - Size(viewRect, axis);
    float gap = Min(viewRect, axis) - Min(contentRect, axis);
    // Content that fits has no travel to divide by, so the result is either 0 or 1. Otherwise,
    // content 300 high in a view of 100 hides 200, and a low edge 50 below the view's gives 0.25.
    if (hidden <= 0.001f) return gap > 0.001f ? 1.0f : 0.0f;
    return gap / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    SceneObject* c = content.Get();
    SceneObject& view = ViewportObject();
    if (!c || !c->rectTransform() || !view.rectTransform()) return;
    Rect contentRect = RectTransformUtility::CanvasRect(*c->rectTransform());
    Rect viewRect = RectTransformUtility::CanvasRect(*view.rectTransform());
    float hidden = Size(contentRect, axis) - Size(viewRect, axis);
    if (hidden <= 0.0f) return;
    // Inverse of Normalized: 0.25 with 200 hidden puts the content's low edge 50 below the view's.
    float targetMin = Min(viewRect, axis) - math::Clamp01(value) * hidden;
    Vec2 offset;
    Along(offset, axis) = targetMin - Min(contentRect, axis);
    MoveContent(offset);
    ClampContent();
}

float ScrollRect::VerticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
float ScrollRect::HorizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    SceneObject* c = content.Get();
    if (!IsActiveAndEnabled() || !c || !c->rectTransform()) return;
    dragging_ = true;
    dragStartContent_ = c->rectTransform()->AnchoredPosition();
    // From where the pointer went down, so the content stays under the finger once the drag
    // threshold is passed.
    dragStartPointer_ = eventData.canvasPosition;
    // The press position is in window pixels and must become canvas units to be compared with
    // canvasPosition in OnDrag. Without a canvas the current pointer position serves as the start.
    if (Canvas* canvas = RectTransformUtility::RootCanvas(sceneObject())) {
        dragStartPointer_ = canvas->ScreenToCanvasPoint(eventData.pressPosition);
    }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    SceneObject* c = content.Get();
    if (!dragging_ || !c || !c->rectTransform()) return;
    RectTransform& rect = *c->rectTransform();
    // Back to where the drag began, then by the pointer's whole movement, so clamping on the
    // way does not make the content lag behind the pointer.
    Vec2 current = rect.AnchoredPosition();
    // MoveContent adds to the present position, so this reset has to come first: pointer offsets
    // of 30 and then 50 must give 50, not 80. An axis that does not scroll keeps its current
    // value.
    rect.SetAnchoredPosition({horizontal ? dragStartContent_.x : current.x, vertical ? dragStartContent_.y : current.y});
    Vec2 moved = eventData.canvasPosition - dragStartPointer_;
    MoveContent({horizontal ? moved.x : 0.0f, vertical ? moved.y : 0.0f});
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    Vec2 delta = eventData.scrollDelta;
    // A wheel turned away from the user shows what is above: the content moves down.
    Vec2 move{-delta.x * scrollSensitivity, -delta.y * scrollSensitivity};
    if (vertical && !horizontal && move.y == 0.0f) move.y = move.x;  // a sideways wheel scrolls a list
    MoveContent({horizontal ? move.x : 0.0f, vertical ? move.y : 0.0f});
    ClampContent();
    // Reached even when the clamp has undone the whole move at the end of the travel.
    eventData.Use();
}

}  // namespace engine
