#pragma once

// What the tutorial and guide panels share: showing a panel with the tab animation when the game
// has one (or at once when not), and their pop sound.

namespace engine {
class SceneObject;
}

namespace game::GuidePanel {

/// Shows or hides `object` at once; a null object is ignored.
void Show(engine::SceneObject* object, bool active);
/// Opens `panel` with the tab-opening animation, or shows it when the game has no animations.
void Open(engine::SceneObject* panel);
/// Closes `panel` with the tab-closing animation, or hides it when the game has no animations.
void Close(engine::SceneObject* panel);
/// One of the pop sounds, at random.
void PlayRandomPop();

}  // namespace game::GuidePanel
