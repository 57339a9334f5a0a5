/*
 * Moves a panel by adding each drag event's canvas movement to its anchored position.
 */
#include "game/items/DragController.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace game {

void DragController::Start() {
    rectTransform = sceneObject().rectTransform();
    if (SceneObject* second = sceneObject().Child(1)) image = second->GetComponent<UIImage>();
}

void DragController::OnBeginDrag(PointerEventData& /*eventData*/) {
    Log::Info("Begin drag");
}

void DragController::OnDrag(PointerEventData& eventData) {
    // Adding the movement, rather than jumping to the pointer, keeps the grabbed point under it:
    // (100, 50) moved by (3, -2) becomes (103, 48).
    if (rectTransform) rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + eventData.canvasDelta);
}

void DragController::OnEndDrag(PointerEventData& /*eventData*/) {
    Log::Info("End drag");
}

}  // namespace game
