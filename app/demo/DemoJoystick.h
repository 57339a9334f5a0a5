#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class SceneObject;
}
class DemoWalker;

/// An on-screen joystick for touch layouts: dragging inside its base moves the knob and
/// reports a direction in [-1, 1] on each axis to the walker; letting go recentres it.
class DemoJoystick : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    engine::ObjectRef<engine::SceneObject> knob;
    engine::ObjectRef<DemoWalker> walker;

    void OnPointerDown(engine::PointerEventData& eventData) override { Steer(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Steer(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Steer(engine::PointerEventData& eventData);
};
