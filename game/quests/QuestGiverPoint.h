#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A quest line's notice board in the world. Its exclamation bubble shows while the quest has
/// an unfinished stage and opens the quest tab when pressed; while the character stands by it,
/// an on-screen button opens the tab too. Walking away closes the tab. Needs a trigger collider
/// on its object.
class QuestGiverPoint : public engine::Component {
public:
    int questCode = 0;
    /// The exclamation bubble (a world bubble button) and the on-screen open button.
    engine::ObjectRef<engine::SceneObject> markerGO;
    engine::ObjectRef<engine::SceneObject> openButtonGO;
    bool inRange = false;

    void Start() override;
    /// Keeps the bubble to the quest's progress (a stage may be completed anywhere).
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    /// Shows this board's quest in the quest tab.
    void OpenQuest();
    /// The quest has an unfinished stage.
    bool HasOpenStage() const;
};

}  // namespace game
