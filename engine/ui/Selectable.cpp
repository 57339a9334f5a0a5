/*
 * Turns pointer and selection events into a visual state for a control. The handlers only record
 * flags; CurrentSelectionState derives the state from them and from IsInteractable, and
 * ApplyTransition fades the target graphic to the matching tint. Because the state is derived
 * afresh on each call, there is no stored state to keep in step.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &sceneObject(); o; o = o->Parent()) {
        bool stop = false;
        // All enabled groups on one object are checked before the walk may stop, so a blocking
        // group wins over a sibling that ignores its parents, whatever their order.
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of these tests is the priority. A pressed control whose pointer slides off shows
    // Selected or Normal, and Pressed again if the pointer returns before release.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ApplyTransition(bool instant) {
    if (transition != SelectableTransition::ColorTint) return;
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    Color tint;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // Alpha is multiplied as well. A channel of 0.8 with a multiplier of 2 gives 1.6 and is capped
    // at 1.
    tint = {std::min(tint.r * m, 1.0f), std::min(tint.g * m, 1.0f), std::min(tint.b * m, 1.0f), std::min(tint.a * m, 1.0f)};
    graphic->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration);
}

void Selectable::OnEnable() { ApplyTransition(true); }

void Selectable::OnDisable() {
    // Cleared here so that a control enabled again later does not start out highlighted or
    // pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    // No deselect events: the control is going away (perhaps with the rest of its scene).
    if (selected_ && Runtime::HasCurrent()) {
        if (UISystem* ui = Runtime::Current().FindSystem<UISystem>()) ui->Events().ForgetSelected(&sceneObject());
    }
    selected_ = false;
    ApplyTransition(true);
}

// The state also changes without events (an interactable flag, a canvas group), so the tint is
// brought up to date once per frame.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::Select() {
    if (!Runtime::HasCurrent()) return;
    // The selected_ flag is not touched here; it changes in OnSelect.
    Runtime::Current().System<UISystem>().SetSelected(&sceneObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A refused press leaves pointerDown_ false, whereas OnPointerUp clears it unconditionally, so
    // a control disabled in mid-press does not stay down.
    if (!IsInteractable()) return;
    pointerDown_ = true;
    if (SelectsOnPointerDown()) Select();
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    ApplyTransition();
}

}  // namespace engine
