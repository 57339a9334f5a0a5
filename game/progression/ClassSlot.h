#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
struct Sprite;
class UIImage;
}  // namespace engine

namespace game {

class UISpriteAnimation;

/// One selectable class on the new-character panel: its portrait, the backgrounds of its
/// normal and selected state and the animation that plays while it is the chosen class. The
/// entry's button calls SelectClass; PickPlayerTextureManager holds the choice.
class ClassSlot : public engine::Component {
public:
    /// The class this entry stands for, a ClassType value.
    int classNum = 0;
    /// The portrait; it shows `defaultSprite` whenever the entry is not chosen.
    engine::ObjectRef<engine::UIImage> classImage;
    /// The portrait's still picture (atlas-owned).
    const engine::Sprite* defaultSprite = nullptr;
    engine::ObjectRef<engine::SceneObject> selectedBg;
    engine::ObjectRef<engine::SceneObject> normalBg;
    /// Plays on `classImage` while the entry is chosen.
    engine::ObjectRef<UISpriteAnimation> spriteAnimation;

    /// The player picks this entry: nothing when its class is already the chosen one, else
    /// the class becomes the chosen one with a click sound.
    void SelectClass();
    /// The new-game set-up's silent choice of this entry (chosen even when it already is).
    void SelectClassOnNewGameOnPickTab();

    /// Shows the entry as chosen (selected background, animation playing) or as normal
    /// (normal background, still portrait).
    void ShowHighlight(bool isSelected);
    bool IsHighlighted() const;

private:
    void Choose();
};

}  // namespace game
