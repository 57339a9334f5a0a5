#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A crafting station in the world: the crafting table (station 0), the brewing cauldron (1) or
/// the cooking station (2). While the character stands by it a bubble pops up over it and the
/// crafting panel's open button is offered; walking away hides both and closes the panel unless
/// an item is being made. Needs a trigger collider on its object.
class CraftingTable : public engine::Component {
public:
    /// The station number the crafting panel opens on.
    int craftingNum = 0;
    /// The bubble over the station.
    engine::ObjectRef<engine::SceneObject> emoteGo;

    /// Hides the bubble.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
