/*
 * Derives a graphic's tint on demand from two colours, a start time and a duration, so nothing has
 * to tick while a fade runs. DrawColor multiplies that tint into the final colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Graphic::Awake() { sceneObject().AddRectTransform(); }

RectTransform& Graphic::rectTransform() const { return sceneObject().AddRectTransform(); }

void Graphic::CrossFadeColor(Color target, float duration) {
    if (target == tintTo_ && tintDuration_ == duration) return;
    // Taken before the fields below change, so a fade that interrupts another starts from the tint
    // showing now.
    tintFrom_ = CrossFadeTint();
    tintTo_ = target;
    tintStart_ = Time::unscaledTime;
    tintDuration_ = duration;
}

Color Graphic::CrossFadeTint() const {
    if (tintDuration_ <= 0.0f) return tintTo_;
    float t = math::Clamp01(static_cast<float>((Time::unscaledTime - tintStart_) / tintDuration_));
    return {math::Lerp(tintFrom_.r, tintTo_.r, t), math::Lerp(tintFrom_.g, tintTo_.g, t),
            math::Lerp(tintFrom_.b, tintTo_.b, t), math::Lerp(tintFrom_.a, tintTo_.a, t)};
}

Color Graphic::DrawColor(const UIElement& element) const {
    Color c = color * CrossFadeTint();
    c.a *= crossFadeAlpha_ * element.groupAlpha;
    return c;
}

}  // namespace engine
