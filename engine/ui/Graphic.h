#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIElement.h"

namespace engine {

class RectTransform;

/// Base of everything an interface draws (images, texts). It fills its object's rect
/// transform, is tinted by `color`, and takes part in pointer raycasts when `raycastTarget`
/// is set. Selectables tint it through a cross-fade colour, toggles fade it through a
/// cross-fade alpha; both multiply `color` without changing it.
class Graphic : public Component {
public:
    Color color = Color::White();
    /// Whether the pointer can hit this graphic (and so whatever handles events above it).
    bool raycastTarget = true;

    void Awake() override;

    /// Draws the element. `element` holds the screen rectangle and the group alpha.
    virtual void Draw(UIDrawContext& context, const UIElement& element) = 0;
    /// Fine hit test of a window-pixel point already inside the element's rectangle.
    virtual bool IsRaycastHit(Vec2 screenPoint, const UIElement& element) const { return true; }

    /// Fades the cross-fade tint to `target` over `duration` real seconds (0: at once).
    void CrossFadeColor(Color target, float duration);
    /// The cross-fade tint now.
    Color CrossFadeTint() const;
    /// Multiplies the drawn alpha (a toggle's check mark fades through this).
    void SetCrossFadeAlpha(float alpha) { crossFadeAlpha_ = alpha; }
    float CrossFadeAlpha() const { return crossFadeAlpha_; }

    /// The colour to draw with: colour, tint, cross-fade alpha and group alpha combined.
    Color DrawColor(const UIElement& element) const;

    /// The object's rect transform (added when the graphic awakes).
    RectTransform& rectTransform() const;

private:
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    double tintStart_ = 0.0;
    float tintDuration_ = 0.0f;
    float crossFadeAlpha_ = 1.0f;
};

}  // namespace engine
