/*
 * Turns a pointer position into a direction for the walker and moves the knob to match; letting go
 * clears both.
 */
#include "DemoJoystick.h"

#include "DemoWalker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

void DemoJoystick::Steer(PointerEventData& eventData) {
    RectTransform* rect = sceneObject().rectTransform();
    Vec2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) return;
    float radius = rect->Size().x * 0.5f;
    Vec2 direction = local / radius;
    // With a width of 220 the radius is 110: a local point of (55, 0) gives (0.5, 0), and anything
    // past length 1 is cut back to 1.
    if (direction.Length() > 1.0f) direction = direction.Normalized();
    if (SceneObject* k = knob.Get()) k->rectTransform()->SetAnchoredPosition(direction * radius * 0.6f);
    if (DemoWalker* w = walker.Get()) w->touchDirection = direction;
}

void DemoJoystick::OnPointerUp(PointerEventData&) {
    if (SceneObject* k = knob.Get()) k->rectTransform()->SetAnchoredPosition({0, 0});
    if (DemoWalker* w = walker.Get()) w->touchDirection = {};
}
