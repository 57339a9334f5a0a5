#include "game/player/OnScreenJoystick.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace game {

void OnScreenJoystick::Steer(PointerEventData& eventData) {
    RectTransform* rect = sceneObject().rectTransform();
    Vec2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) return;
    // The local point is measured from the pivot, which may sit anywhere on the base (the
    // layout anchors it by a corner): steer by the offset from the base's centre.
    const Vec2 centre{(0.5f - rect->pivot.x) * rect->Size().x, (0.5f - rect->pivot.y) * rect->Size().y};
    SteerToLocalPoint(local - centre);
}

void OnScreenJoystick::SteerToLocalPoint(Vec2 local) {
    RectTransform* rect = sceneObject().rectTransform();
    const float radius = rect ? std::max(1.0f, rect->Size().x * 0.5f * handleRange) : 1.0f;
    Vec2 d{std::clamp(local.x / radius, -1.0f, 1.0f), std::clamp(local.y / radius, -1.0f, 1.0f)};
    if (d.Length() < deadZone) d = {};
    direction_ = d;
    if (SceneObject* k = knob.Get()) {
        Vec2 shown = d.Length() > 1.0f ? d.Normalized() : d;
        k->rectTransform()->SetAnchoredPosition(shown * radius);
    }
}

void OnScreenJoystick::Release() {
    direction_ = {};
    if (SceneObject* k = knob.Get()) k->rectTransform()->SetAnchoredPosition({0, 0});
}

void OnScreenJoystick::OnPointerUp(PointerEventData&) { Release(); }

void OnScreenJoystick::OnDisable() { Release(); }

}  // namespace game
