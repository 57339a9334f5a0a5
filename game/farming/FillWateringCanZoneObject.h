#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

/// A water zone (a trigger area at the island's water): walking in with the watering can
/// selected and not full shows the fill buttons; walking out hides them. Selecting the can while
/// already inside shows nothing until the character walks in again.
class FillWateringCanZoneObject : public engine::Component {
public:
    /// The fill buttons of the two layouts.
    engine::ObjectRef<engine::SceneObject> fillWaterGOMobile;
    engine::ObjectRef<engine::SceneObject> fillWaterGOPC;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ShowButtons(bool shown);
};

}  // namespace game
