#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

/// The fish oven at the fishing hut. While the character stands in its trigger area the emote
/// over it shows; its button opens the oven's panel. Leaving hides the emote and the panel.
class FishOvenObject : public engine::Component {
public:
    /// The emote over the oven (an interface object).
    engine::ObjectRef<engine::SceneObject> emoteCanvas;
    /// The character is in the oven's area.
    bool inRange = false;

    /// The emote hidden, not in range.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
