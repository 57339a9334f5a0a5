#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The new-game intro: a panel with a story text that fades in and out and an animated
/// figure that appears while it is read. Lives on the GameManager's scene object. A player who
/// has read it before can skip it.
class IntroPreStart : public engine::Component {
public:
    /// The intro's text; its scene object carries the text's fade group.
    engine::ObjectRef<engine::Text> introText;
    /// The intro panel.
    engine::ObjectRef<engine::SceneObject> introGO;
    /// The animated figure, with its own fade group and sprite animation.
    engine::ObjectRef<engine::SceneObject> bunnyLoadingAnimGO;

    void Start() override;
    /// While the intro shows, a click or tap, Escape, Space or the gamepad's south button skips it.
    void Update() override;

    void EnableIntroTab();
    void DiableIntroTab();
    /// Runs the intro text sequence (12 s, matching the start sequence's wait).
    void ShowIntroText();
    void StartBunnyAnim();
    void HideBunnyAnim();
    /// Ends the intro now: its text sequence stops and the start sequence goes on to the splash
    /// fade at its next frame instead of after the full 12 s.
    void SkipIntro();
    /// True once the intro shown last was skipped.
    bool IsSkipped() const { return isSkipped; }

private:
    bool IsSkipPressed() const;

    bool isSkipped = false;

    engine::Sequence IntroTextSequence();
};

}  // namespace game
