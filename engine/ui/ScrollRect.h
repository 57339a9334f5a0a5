#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A scroll view: `content` moves inside `viewport` (its own object when empty), which clips
/// it. The pointer drags the content and the wheel scrolls it; with Clamped movement the
/// content never leaves an edge of the viewport uncovered (content smaller than the viewport
/// rests against the side its pivot names). Normalized positions run 0 (bottom, left) to
/// 1 (top, right).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    ObjectRef<SceneObject> content;
    ObjectRef<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    /// Canvas units the content moves per wheel notch.
    float scrollSensitivity = 20.0f;
    /// After the content moved, with the normalized position.
    UIEvent<Vec2> onValueChanged;

    void Awake() override;

    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    /// Moves the content back inside its limits (the UI system calls this every frame after
    /// laying out the content).
    void ClampContent();
    /// The object that clips the content.
    SceneObject& ViewportObject() const;
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    /// Moves the content by a canvas-unit offset.
    void MoveContent(Vec2 canvasOffset);
    void SetNormalized(int axis, float value);
    float Normalized(int axis);

    bool dragging_ = false;
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    Vec2 lastNormalized_{-1.0f, -1.0f};
};

}  // namespace engine
