#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The on-screen joystick of the touch layout, a fixed control at the bottom left: pressing
/// and dragging inside its base moves the knob and reports a direction with each axis in
/// [-1, 1] (a square range, so a drag to the rim along an axis reads exactly +1 or -1 there);
/// letting go recentres it. The finger is any pointer: a touch, or the mouse on a PC that
/// plays the touch layout.
class OnScreenJoystick : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    engine::ObjectRef<engine::SceneObject> knob;
    /// Share of the base's half-width the knob may travel.
    float handleRange = 0.6f;
    /// Deflections below this length read as zero.
    float deadZone = 0.1f;

    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    engine::Vec2 Direction() const { return direction_; }

    void OnPointerDown(engine::PointerEventData& eventData) override { Steer(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Steer(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

    /// Sets the reported direction from a point in the base's local canvas units (its centre
    /// is 0), as a drag there would.
    void SteerToLocalPoint(engine::Vec2 local);
    void Release();

private:
    void Steer(engine::PointerEventData& eventData);
    engine::Vec2 direction_{};
};

}  // namespace game
