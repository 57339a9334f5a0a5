#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A row of artifacts in the world, one for each completed stage of a quest: artifact i shows
/// exactly while i is below the number of completed stages.
class ArtifactsDisplayManager : public engine::Component {
public:
    static engine::ObjectRef<ArtifactsDisplayManager> instance;
    static constexpr const char* kHostName = "_ArtifactsDisplayManager";

    /// The code of the quest whose stages the row counts (the quests' design data).
    int questRef = 0;
    /// The artifacts in display order.
    std::vector<engine::ObjectRef<engine::SceneObject>> artifactsArr;

    /// Registers; a second one logs "More than one ArtifactsDisplayManager exists in the
    /// scene!" and its object is removed.
    void Awake() override;
    /// Refreshes the row.
    void Start() override;

    /// Shows the first ReturnCurrentStageNum() artifacts and hides the rest.
    void UpdateArtifactsDisplay();
    /// The completed stages of the quest; 0 without a quests manager or such a quest.
    int ReturnCurrentStageNum() const;
};

}  // namespace game
