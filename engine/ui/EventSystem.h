#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIInput.h"

namespace engine {

class SceneObject;
class UISystem;

/// Turns the pointer into interface events, once per frame. The pointer is raycast to the
/// topmost element under it (later siblings and later canvases are on top; only raycast-target
/// graphics of active objects, outside groups that do not block raycasts and inside their
/// clipping), and:
///
/// - enter/exit go to the objects between the old and the new hovered object and their
///   nearest common ancestor;
/// - a press sends down to the nearest down handler at or above the hit (which takes the press;
///   failing one, the nearest click handler takes it) and notes the nearest drag handler; a
///   press anywhere but on the selected object clears the selection (text fields then select
///   themselves in their down handler);
/// - once the pointer has moved `dragThreshold` pixels from the press, begin-drag goes to that
///   drag handler, then drag whenever the pointer moves; a drag handler other than the pressed
///   object takes the press away (up is sent at once and no click follows);
/// - a release sends up to the pressed object, click if the release is over the same object
///   that took the press, then drop to the nearest drop handler under the pointer and end-drag
///   to the dragged object;
/// - the wheel goes to the nearest scroll handler under the pointer;
/// - the selected object gets update-selected every frame (text fields type there) and submit
///   on Return;
/// - while a NavigationPanel is on screen, the topmost one takes the navigation: a step moves
///   the selection to the nearest interactable control of the panel in its direction (the
///   first step, or a Submit with nothing of the panel selected, selects the panel's first
///   control), Submit presses the selected control and Cancel calls the panel's onCancel.
///   Controls selected this way show a focus frame until the pointer is pressed.
///
/// A dragged picture that follows the pointer should not be a raycast target (or sit under a
/// canvas group that does not block raycasts) so that drops find what lies beneath it.
class EventSystem {
public:
    explicit EventSystem(UISystem& ui) : ui_(ui) {}

    /// Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10.0f;

    /// Processes one frame of input against the frame's elements (in draw order).
    void Process(const UIInput& input, const std::vector<UIElement>& elements);

    /// The topmost element under a window-pixel point, or nullptr.
    static const UIElement* Raycast(const std::vector<UIElement>& elements, Vec2 screenPoint);
    /// Every element under the point, topmost first.
    static std::vector<const UIElement*> RaycastAll(const std::vector<UIElement>& elements, Vec2 screenPoint);

    /// True when the last processed pointer was over an interface element (raycast target).
    bool IsPointerOverUI() const { return overUI_; }
    /// The object under the pointer in the last processed frame.
    SceneObject* HoveredObject() const { return pointer_.pointerCurrentRaycast.Get(); }
    SceneObject* CurrentSelected() const { return selected_.Get(); }
    /// Selects an object (deselect to the old one, select to the new one). nullptr clears.
    void SetSelected(SceneObject* object);
    /// Clears the selection without events if `object` holds it (it is being disabled).
    void ForgetSelected(const SceneObject* object);
    /// The pointer's state as the handlers last saw it.
    const PointerEventData& Pointer() const { return pointer_; }
    /// Forgets the press, drag and hover state (scene changes).
    void Reset();
    /// True while the selection came from navigation (the d-pad, stick or keys) rather than
    /// the pointer: the interface draws a focus frame around it then.
    bool ShowsFocusFrame() const { return focusFrame_ && selected_.Get(); }

private:
    PointerEventData& For(SceneObject* receiver);
    BaseEventData Base();
    void HandleEnterExit(SceneObject* newEnter);
    void ProcessPress(SceneObject* hit);
    void ProcessDrag();
    void ProcessRelease(SceneObject* hit);
    /// Navigation, Submit and Cancel for the topmost navigation panel; true when it used the
    /// frame's Submit (which then reaches no other handler).
    bool ProcessNavigation(const UIInput& input, const std::vector<UIElement>& elements);

    UISystem& ui_;
    PointerEventData pointer_;
    std::vector<ObjectRef<SceneObject>> hovered_;
    ObjectRef<SceneObject> selected_;
    bool selecting_ = false;
    bool focusFrame_ = false;
    bool overUI_ = false;
    bool hasLastPosition_ = false;
    Vec2 lastPosition_;
    bool movedThisFrame_ = false;
    const UIInput* input_ = nullptr;
    UIInput noInput_;
};

}  // namespace engine
