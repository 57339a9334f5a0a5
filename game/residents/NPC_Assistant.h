#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The island's sage: while the character is in its range (its CheckInRange trigger), its
/// button opens a panel of question pages; choosing a question shows the answer.
class NPC_Assistant : public engine::Component {
public:
    static engine::ObjectRef<NPC_Assistant> instance;
    static constexpr const char* kHostName = "_NPC_Assistant";

    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<engine::SceneObject> emoteCanvas;
    engine::ObjectRef<engine::SceneObject> assistantTab;
    std::vector<engine::ObjectRef<engine::SceneObject>> questionsTabArr;
    bool inRange = false;

    void Awake() override;
    void Start() override;

    /// Opens the panel on page 0 when in range; otherwise says the character is too far away.
    void OpenAssistantTab();
    void CloseAssistantTab();
    void PickQuestionTab(int tabNum);
    void UpdateQuestionText(const std::string& descKey);
    void UpdateInRange(bool isInRange) { inRange = isInRange; }

private:
    void ResetAnswer();
};
}  // namespace game
