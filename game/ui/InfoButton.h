#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// A small "i" button that explains a panel: pressing it writes the translation of `key` into
/// the one info panel the game shares and shows the panel (which closes with its own button).
/// Pressing another info button while the panel is open replaces the text.
class InfoButton : public engine::Component {
public:
    /// Localization key of the explanation (scene data).
    std::string key;
    /// The info panel's text: the Text on the panel's child 2.
    engine::ObjectRef<engine::Text> text;
    /// The shared info panel; when left empty it is the scene object "InfoTab".
    engine::ObjectRef<engine::SceneObject> infoTab;
    /// Its own button; when left empty, the Button on its object.
    engine::ObjectRef<engine::Button> button;

    /// Finds the panel and its text and listens to its own button.
    void Start() override;

    /// Shows the explanation in the info panel, in front of its siblings.
    void ClickButton();
    /// Writes the translation of `key` into the panel's text (emptied first).
    void UpdateText();
    /// Finds the panel and its text.
    void Init();
    /// Presses the button from code (its click event runs).
    void OnButtonClick();
};

}  // namespace game
