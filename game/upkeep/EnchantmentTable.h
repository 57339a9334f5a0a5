#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The enchanting table in the world. While the character stands by it, a bubble shows over
/// it and the button that opens the table panel is offered; walking away closes both and hides
/// the panel at once. Needs a trigger collider on its object.
class EnchantmentTable : public engine::Component {
public:
    /// The bubble over the table.
    engine::ObjectRef<engine::SceneObject> emoteGo;
    /// The table panel.
    engine::ObjectRef<engine::SceneObject> enchantTab;
    /// The on-screen button that opens the panel while the character is near.
    engine::ObjectRef<engine::SceneObject> openButtonGO;
    /// The character is near the table.
    bool inRange = false;

    /// Hides the bubble and the open button.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    /// Opens the table panel (the open button); only while the character is near.
    void OpenTable();
};

}  // namespace game
