/*
 * Converts a world object's position into canvas coordinates and places an interface object there.
 * LateUpdate delegates to Follow, which can also be called directly for an immediate move;
 * CanvasUnitsPerWorldUnit gives callers the matching scale.
 */
#include "game/feedback/ScreenAnchor.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace game {

void ScreenAnchor::LateUpdate() {
    Follow();
}

void ScreenAnchor::Follow() {
    RectTransform* rect = sceneObject().rectTransform();
    Canvas* canvas = sceneObject().GetComponentInParent<Canvas>();
    if (!rect || !canvas) return;
    // The found object is kept in target, so the name search repeats only while target is empty.
    if (!target && !targetName.empty()) target = sceneObject().GetScene().Manager().Find(targetName);
    Camera* camera = Camera::Main();
    Vec2 canvasPoint = canvas->CanvasSize() * 0.5f;
    if (camera && target) {
        Vec3 world = target->transform().Position() + Vec3(worldOffset);
        canvasPoint = canvas->ScreenToCanvasPoint(camera->WorldToScreenPoint(world));
    }
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->SetAnchoredPosition(canvasPoint);
}

float ScreenAnchor::CanvasUnitsPerWorldUnit() const {
    Camera* camera = Camera::Main();
    Canvas* canvas = sceneObject().GetComponentInParent<Canvas>();
    if (!camera || !canvas || Screen::height <= 0) return kFallbackCanvasUnitsPerWorldUnit;
    float scale = canvas->ScaleFactor();
    // At 120 pixels per unit and a canvas scale of 1.5, one world unit spans 80 canvas units; a
    // zero scale takes the fallback instead of dividing.
    return scale > 0.0f ? camera->PixelsPerUnitFor(Screen::height) / scale : kFallbackCanvasUnitsPerWorldUnit;
}

}  // namespace game
