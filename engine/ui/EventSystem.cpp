/*
 * Turns each frame's input into calls on handler components, using the frame's elements in draw
 * order for hit-testing. Process finds the object under the pointer, then runs the hover, press,
 * navigation, drag, release, wheel and selected-object steps in that order, so later steps see the
 * state left by earlier ones. That state lives in pointer_, hovered_ and selected_, and is read
 * again at several points because a handler may have changed it. For and Base fill in the event
 * data that handlers receive. The helpers at the top do the hit test and choose navigation
 * targets.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NavigationPanel.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// An element takes the pointer only if it passes every test here; a null clip means it is not
// clipped. The graphic itself has the last word through IsRaycastHit.
bool Hits(const UIElement& e, Vec2 p) {
    if (!e.graphic || !e.graphic->raycastTarget || !e.blocksRaycasts) return false;
    if (!e.graphic->IsActiveAndEnabled()) return false;
    if (!e.screenRect.Contains(p)) return false;
    if (e.clip && !e.clip->Contains(p)) return false;
    return e.graphic->IsRaycastHit(p, e);
}

// Nearest object that is at or above both arguments. An object counts as its own ancestor, so a
// parent and its child give the parent; a null argument or separate trees give nullptr.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->Parent()) {
        for (SceneObject* y = b; y; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

/// The navigation panel that `object` belongs to, if any.
NavigationPanel* PanelOf(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (auto* panel = o->GetComponent<NavigationPanel>(); panel && panel->IsActiveAndEnabled())
            return panel;
    }
    return nullptr;
}

// The root counts as inside itself.
bool IsInside(const SceneObject* object, const SceneObject* root) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == root) return true;
    }
    return false;
}

// A navigation candidate; the centre stands for the whole control when directions and distances
// are compared.
struct Target {
    SceneObject* object;
    Vec2 centre;  // window pixels, y down
};

/// The controls of a panel that navigation can select, with their centres on screen.
std::vector<Target> TargetsOf(const NavigationPanel& panel, const std::vector<UIElement>& elements) {
    std::vector<Target> targets;
    for (const UIElement& e : elements) {
        // Only controls that produced a visible element this frame can be reached, and the
        // Selectable must sit on the element's own object.
        if (!e.visible || e.groupAlpha <= 0.0f || !e.groupInteractable || !e.object) continue;
        auto* selectable = e.object->GetComponent<Selectable>();
        if (!selectable || !selectable->IsActiveAndEnabled() || !selectable->IsInteractable()) continue;
        if (!IsInside(e.object, &panel.sceneObject())) continue;
        // An object with several graphics has several elements; the first one drawn supplies its
        // centre.
        const bool known = std::any_of(targets.begin(), targets.end(),
                                       [&](const Target& t) { return t.object == e.object; });
        if (!known) targets.push_back({e.object, e.screenRect.Center()});
    }
    return targets;
}

/// The nearest target from `from` in the direction (screen pixels, y down): within 45 degrees
/// of it, preferring those straight ahead to those off to the side.
SceneObject* Nearest(const std::vector<Target>& targets, const Target& from, Vec2 direction) {
    SceneObject* best = nullptr;
    float bestScore = 0.0f;
    for (const Target& t : targets) {
        if (t.object == from.object) continue;
        const Vec2 offset = t.centre - from.centre;
        // Splits the offset into distance along the direction and distance across it. Targets
        // behind or level with the start have no useful distance ahead and are dropped.
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        if (ahead <= 0.5f) continue;
        const float aside = std::fabs(offset.x * direction.y - offset.y * direction.x);
        if (aside >= ahead) continue;  // more than 45 degrees off: another direction's control
        // Sideways distance costs double. Going right, a control at offset (100, 0) scores 100 and
        // one at (60, 30) scores 60 + 2 * 30 = 120, so the one straight ahead wins.
        const float score = ahead + 2.0f * aside;
        if (!best || score < bestScore) {
            best = t.object;
            bestScore = score;
        }
    }
    return best;
}

/// The first control navigation selects in a panel: its chosen one, else the top-left one.
SceneObject* FirstOf(const NavigationPanel& panel, const std::vector<Target>& targets) {
    SceneObject* chosen = panel.firstSelected.Get();
    if (chosen &&
        std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.object == chosen; }))
        return chosen;
    SceneObject* first = nullptr;
    float bestCorner = 0.0f;
    for (const Target& t : targets) {
        // The lowest value wins. A control at (300, 100) gives 700 and one at (100, 200) gives
        // 900, so the higher one comes first although it lies further right.
        const float corner = t.centre.x + 4.0f * t.centre.y;  // rows first, then columns
        if (!first || corner < bestCorner) {
            first = t.object;
            bestCorner = corner;
        }
    }
    return first;
}

}  // namespace

// Works on one panel per frame and returns true only when a Submit was spent on bringing the focus
// into it. On false, Process still delivers a Submit to the selected object.
bool EventSystem::ProcessNavigation(const UIInput& input, const std::vector<UIElement>& elements) {
    const bool stepped = input.navigate.x != 0.0f || input.navigate.y != 0.0f;
    if (!stepped && !input.submit && !input.cancel) return false;
    NavigationPanel* panel = nullptr;
    // Searches from the topmost element down; visible elements that belong to no panel are passed
    // over.
    for (auto it = elements.rbegin(); it != elements.rend() && !panel; ++it) {
        if (it->visible && it->groupAlpha > 0.0f) panel = PanelOf(it->object);
    }
    if (!panel) return false;
    // Cancel takes precedence over a step or a Submit arriving in the same frame.
    if (input.cancel) {
        panel->onCancel.Invoke();
        return false;
    }
    const std::vector<Target> targets = TargetsOf(*panel, elements);
    SceneObject* selected = selected_.Get();
    auto current =
        std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == selected; });
    // The selection is not one of this panel's targets. A step then moves the focus in, while a
    // Submit does so only if nothing at all is selected.
    if (current == targets.end()) {
        if (!stepped && selected) return false;  // a control outside the panel has the focus
        SceneObject* first = FirstOf(*panel, targets);
        if (!first) return false;
        SetSelected(first);
        focusFrame_ = true;
        return input.submit;  // the first press only brings the focus in
    }
    // A plain Submit on a control already selected is left for Process to deliver.
    if (!stepped) return false;
    // The y is negated because targets are in window pixels with y down: navigate (0, 1) searches
    // along (0, -1), up the screen. With no target that way the selection stays.
    if (SceneObject* next = Nearest(targets, *current, {input.navigate.x, -input.navigate.y})) {
        SetSelected(next);
        focusFrame_ = true;
    }
    return false;
}

// The last element drawn is on top, so the search runs backwards. The result points into the
// caller's vector and lasts only as long as its contents do.
const UIElement* EventSystem::Raycast(const std::vector<UIElement>& elements, Vec2 p) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (Hits(*it, p)) return &*it;
    }
    return nullptr;
}

std::vector<const UIElement*> EventSystem::RaycastAll(const std::vector<UIElement>& elements, Vec2 p) {
    std::vector<const UIElement*> hits;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (Hits(*it, p)) hits.push_back(&*it);
    }
    return hits;
}

// Prepares the shared pointer_ for one receiver and returns a reference to it, not a copy. It is
// called again for each handler, which clears used and recomputes the canvas values, since
// receivers may sit under different root canvases.
PointerEventData& EventSystem::For(SceneObject* receiver) {
    pointer_.system = &ui_;
    pointer_.input = input_ ? input_ : &noInput_;
    pointer_.used = false;
    Canvas* canvas = receiver ? RectTransformUtility::RootCanvas(*receiver) : nullptr;
    if (canvas) {
        float k = canvas->ScaleFactor();
        pointer_.canvasPosition = canvas->ScreenToCanvasPoint(pointer_.position);
        // Window pixels become canvas units with y up: at scale 2, a delta of (20, 10) becomes
        // (10, -5).
        pointer_.canvasDelta = {pointer_.delta.x / k, -pointer_.delta.y / k};
    } else {
        pointer_.canvasPosition = pointer_.position;
        pointer_.canvasDelta = {pointer_.delta.x, -pointer_.delta.y};
    }
    return pointer_;
}

// Outside Process there is no current input, so noInput_ stands in and the input pointer is not
// left null.
BaseEventData EventSystem::Base() {
    BaseEventData data;
    data.system = &ui_;
    data.input = input_ ? input_ : &noInput_;
    return data;
}

// Handlers run inside this call, so selecting_ rejects a nested change that would otherwise mix
// its events with those still being delivered. Selecting the current object again sends nothing.
void EventSystem::SetSelected(SceneObject* object) {
    if (selecting_) {
        Log::Warning("Selection changed while a selection change was being delivered; ignored");
        return;
    }
    if (selected_.Get() == object) return;
    selecting_ = true;
    BaseEventData data = Base();
    SceneObject* old = selected_.Get();
    // Stored before either event, so both the deselect and the select handlers already see the new
    // selection.
    selected_ = object;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::ForgetSelected(const SceneObject* object) {
    if (object && selected_.Get() == object) selected_.Reset();
}

// Sends no exit, up or deselect events. Clearing hasLastPosition_ makes the next delta zero, so
// lastPosition_ can keep its old value.
void EventSystem::Reset() {
    pointer_ = PointerEventData{};
    hovered_.clear();
    selected_.Reset();
    overUI_ = false;
    hasLastPosition_ = false;
}

// Moves the hover from the object in pointer_.pointerEnter to the new one, exits before enters.
// hovered_ records the entered objects, so they can still be sent an exit when the old object is
// no longer there to walk up from.
void EventSystem::HandleEnterExit(SceneObject* newEnter) {
    SceneObject* oldEnter = pointer_.pointerEnter.Get();
    auto exit = [&](SceneObject* o) {
        ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(For(o)); });
    };
    auto enter = [&](SceneObject* o) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(For(o)); });
    };
    if (!newEnter || !oldEnter) {
        // Deepest first: from the hovered object up its parents, then anything left over.
        std::vector<SceneObject*> order;
        for (SceneObject* t = oldEnter; t; t = t->Parent()) order.push_back(t);
        for (auto& h : hovered_) {
            if (SceneObject* o = h.Get(); o && std::find(order.begin(), order.end(), o) == order.end())
                order.push_back(o);
        }
        // Works from a copy and empties the member first, so the list is already clear when the
        // exit handlers run.
        auto hovered = hovered_;
        hovered_.clear();
        for (SceneObject* o : order) {
            bool wasHovered =
                std::any_of(hovered.begin(), hovered.end(), [o](const auto& h) { return h.Get() == o; });
            if (wasHovered) exit(o);
        }
        pointer_.pointerEnter.Reset();
        if (!newEnter) return;
    }
    if (oldEnter == newEnter && oldEnter) return;
    // The common ancestor and everything above it stay hovered without events. Moving from a
    // button to its own label makes the button the root, so only the label is entered. With no old
    // object the root is null and the whole parent chain is entered.
    SceneObject* root = CommonRoot(oldEnter, newEnter);
    for (SceneObject* t = oldEnter; t && t != root; t = t->Parent()) {
        exit(t);
        std::erase_if(hovered_, [t](const ObjectRef<SceneObject>& h) { return !h || h.Get() == t; });
    }
    pointer_.pointerEnter = newEnter;
    for (SceneObject* t = newEnter; t && t != root; t = t->Parent()) {
        enter(t);
        hovered_.emplace_back(t);
    }
}

void EventSystem::ProcessPress(SceneObject* hit) {
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.pressPosition = pointer_.position;
    pointer_.rawPointerPress = hit;
    // A press on something that cannot be selected clears the selection; selectables select
    // themselves in their down handler.
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    // Runs before the down handler, so an object that selects itself there does so after the old
    // one was deselected. A press within the selected object keeps the selection.
    if (selectable != selected_.Get()) SetSelected(nullptr);

    SceneObject* pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    if (pressed) {
        ExecuteEvents::Execute<IPointerDownHandler>(
            pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(For(pressed)); });
    } else {
        // With no down handler the click handler takes the press without a down event, so that the
        // release can match it.
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    pointer_.pointerPress = pressed;

    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // Only notes a candidate; ProcessDrag starts the drag once the pointer has moved far enough.
    pointer_.pointerDrag = drag;
    if (drag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(For(drag)); });
    }
}

void EventSystem::ProcessDrag() {
    SceneObject* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    bool begun = false;
    if (!pointer_.dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up. At the
        // default of 10, an offset of (6, 8) has length 10 and starts the drag.
        if ((pointer_.position - pointer_.pressPosition).Length() < dragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(For(drag)); });
        pointer_.dragging = true;
        begun = true;
    }
    // The frame that begins the drag also sends a drag event; later frames do so only if the
    // pointer moved.
    if (!begun && !movedThisFrame_) return;
    // The drag takes the press away from a different object: no click will follow.
    SceneObject* pressed = pointer_.pointerPress.Get();
    if (pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(For(pressed)); });
        pointer_.eligibleForClick = false;
        pointer_.pointerPress.Reset();
        pointer_.rawPointerPress.Reset();
    }
    // Read again because the handlers called above may have cleared the drag.
    if (SceneObject* d = pointer_.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(For(d)); });
    }
}

// Delivers up, click, drop and end-drag in that order, and clears the press state only afterwards
// so that the handlers can still read it.
void EventSystem::ProcessRelease(SceneObject* hit) {
    SceneObject* pressed = pointer_.pointerPress.Get();
    if (pressed) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(For(pressed)); });
    }
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The up handler may have cleared the press, in which case no click follows.
    pressed = pointer_.pointerPress.Get();
    if (pressed && pressed == clickHandler && pointer_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(For(pressed)); });
    }
    SceneObject* drag = pointer_.pointerDrag.Get();
    if (drag && pointer_.dragging) {
        SceneObject* dropTarget = ExecuteEvents::GetEventHandler<IDropHandler>(hit);
        if (dropTarget) {
            ExecuteEvents::Execute<IDropHandler>(dropTarget,
                                                 [&](IDropHandler& h) { h.OnDrop(For(dropTarget)); });
        }
        if (SceneObject* d = pointer_.pointerDrag.Get()) {
            ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(For(d)); });
        }
    }
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.Reset();
    pointer_.rawPointerPress.Reset();
    pointer_.pointerDrag.Reset();
    pointer_.dragging = false;
}

// The input is borrowed for this call only: input_ points to it while handlers run and is cleared
// at the end.
void EventSystem::Process(const UIInput& input, const std::vector<UIElement>& elements) {
    input_ = &input;
    const PointerInput& p = input.pointer;
    SceneObject* hit = nullptr;
    if (p.valid) {
        // The first valid position has nothing to compare with, so its delta is zero instead of a
        // jump from an old position.
        pointer_.delta = hasLastPosition_ ? p.position - lastPosition_ : Vec2{};
        movedThisFrame_ = pointer_.delta.x != 0.0f || pointer_.delta.y != 0.0f;
        pointer_.position = p.position;
        lastPosition_ = p.position;
        hasLastPosition_ = true;
        if (const UIElement* e = Raycast(elements, p.position)) hit = e->object;
    } else {
        pointer_.delta = {};
        movedThisFrame_ = false;
        hasLastPosition_ = false;
    }
    pointer_.scrollDelta = p.scroll;
    pointer_.pointerCurrentRaycast = hit;
    overUI_ = hit != nullptr;

    HandleEnterExit(hit);
    if (p.pressedThisFrame) {
        // Cleared before navigation runs, so a step in the same frame can show the frame again.
        focusFrame_ = false;
        ProcessPress(hit);
    }
    const bool submitUsed = ProcessNavigation(input, elements);
    // Runs on the release frame too, so the last movement can still begin or continue a drag
    // before ProcessRelease ends it.
    if (p.down || p.releasedThisFrame) ProcessDrag();
    if (p.releasedThisFrame) {
        ProcessRelease(hit);
        // What took the press may have changed what is hovered (a panel closed).
        if (hit != pointer_.pointerEnter.Get()) HandleEnterExit(hit);
    }
    if (hit && (p.scroll.x != 0.0f || p.scroll.y != 0.0f)) {
        if (SceneObject* scroller = ExecuteEvents::GetEventHandler<IScrollHandler>(hit)) {
            ExecuteEvents::Execute<IScrollHandler>(scroller,
                                                   [&](IScrollHandler& h) { h.OnScroll(For(scroller)); });
        }
    }
    if (SceneObject* selected = selected_.Get()) {
        BaseEventData data = Base();
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
        if (input.submit && !submitUsed) {
            // The update handler may have changed or cleared the selection, so Submit goes to
            // whatever is selected now.
            if (SceneObject* s = selected_.Get()) {
                BaseEventData submit = Base();
                ExecuteEvents::Execute<ISubmitHandler>(s, [&](ISubmitHandler& h) { h.OnSubmit(submit); });
            }
        }
    }
    input_ = nullptr;
}

}  // namespace engine
