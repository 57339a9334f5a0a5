#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIInput.h"

namespace engine {

class UISystem;

/// What every interface event carries: the UI system that sends it and this frame's input.
struct BaseEventData {
    UISystem* system = nullptr;
    const UIInput* input = nullptr;
    /// A handler may mark the event used; senders that try several receivers stop there.
    bool used = false;
    void Use() { used = true; }
};

/// A pointer event. Screen values are window pixels (origin top-left, y down); canvas values
/// are canvas units of the receiving object's canvas (origin bottom-left, y up), which is
/// what anchored positions are written in.
struct PointerEventData : BaseEventData {
    Vec2 position;
    Vec2 delta;          // pointer movement since the previous frame, screen pixels
    Vec2 pressPosition;  // where the pointer went down, screen pixels
    Vec2 canvasPosition;
    Vec2 canvasDelta;
    Vec2 scrollDelta;
    /// Object under the pointer that receives enter and exit.
    ObjectRef<SceneObject> pointerEnter;
    /// The object that took the press (a down handler, or failing that a click handler).
    ObjectRef<SceneObject> pointerPress;
    /// The object the raycast hit when the pointer went down.
    ObjectRef<SceneObject> rawPointerPress;
    /// The object that takes drag events for this press.
    ObjectRef<SceneObject> pointerDrag;
    /// The topmost object under the pointer now.
    ObjectRef<SceneObject> pointerCurrentRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
