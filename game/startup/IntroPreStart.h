#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The new-game intro: a panel with a story text that fades in and out and an animated
/// figure that appears while it is read. Lives on the GameManager's scene object.
class IntroPreStart : public engine::Component {
public:
    /// The intro's text; its scene object carries the text's fade group.
    engine::ObjectRef<engine::Text> introText;
    /// The intro panel.
    engine::ObjectRef<engine::SceneObject> introGO;
    /// The animated figure, with its own fade group and sprite animation.
    engine::ObjectRef<engine::SceneObject> bunnyLoadingAnimGO;

    void Start() override;

    void EnableIntroTab();
    void DiableIntroTab();
    /// Runs the intro text sequence (12 s, matching the start sequence's wait).
    void ShowIntroText();
    void StartBunnyAnim();
    void HideBunnyAnim();

private:
    engine::Sequence IntroTextSequence();
};

}  // namespace game
