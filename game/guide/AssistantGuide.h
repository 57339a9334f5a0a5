#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The guide panel behind the guide button: a page for starting players up to level 10 and a
/// page for seasoned ones after that.
class AssistantGuide : public engine::Component {
public:
    static engine::ObjectRef<AssistantGuide> Instance;
    static constexpr const char* kHostName = "_AssistantGuide";
    /// The highest level that still sees the first page.
    static constexpr int kLastLevelOfPageOne = 10;

    engine::ObjectRef<engine::SceneObject> assitantGuideGO;
    engine::ObjectRef<engine::SceneObject> guideTabOne;
    engine::ObjectRef<engine::SceneObject> guideTabTwo;

    void Awake() override;
    /// The panel and both pages start hidden.
    void Start() override;

    /// Opens the panel on the page that suits the character's level.
    void OpenAssitantTab();
    void CloseAssitantTab();
};

}  // namespace game
