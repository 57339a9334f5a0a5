#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The theatre site's decorations: the building site before the theatre quest line is
/// finished, the finished theatre after. Found on "_TheaterQuestsManager".
class TheaterQuestsManager : public engine::Component {
public:
    static engine::ObjectRef<TheaterQuestsManager> Instance;
    static constexpr const char* kHostName = "_TheaterQuestsManager";
    static TheaterQuestsManager* Get() { return Instance.Get(); }

    std::vector<engine::ObjectRef<engine::SceneObject>> preCompleteArr;
    std::vector<engine::ObjectRef<engine::SceneObject>> postCompleteArr;

    void Awake() override;
    /// Finished exactly when the relics are unlocked (the theatre quest's tenth stage is done).
    void UpdateBuildingState();
    /// true: the finished theatre shows and the building site hides; false: the reverse.
    void ToggleGameobjectsDeco(bool isCompleted);
};

}  // namespace game
