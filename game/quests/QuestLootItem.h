#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A search spot: during its quest stage, the character standing by it can search it and finds
/// the stage's quest item, once per visit of the scene, and only while no copy of that item is
/// held. Needs a trigger collider on its object.
class QuestLootItem : public engine::Component {
public:
    /// The quest's code and the stage (counted from 1) during which the spot gives its item.
    int questRef = 0;
    int questStageNum = 1;
    /// The item found.
    int questLootItemCode = -1;
    /// The search bubble and its on-screen button.
    engine::ObjectRef<engine::SceneObject> canvas;
    bool isInRange = false;
    /// The item was found since the scene was loaded (not saved).
    bool isActivated = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDisable() override;
    /// The search button.
    void IsLootObtainable();
};

}  // namespace game
