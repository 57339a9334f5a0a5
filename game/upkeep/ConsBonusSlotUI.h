#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// One on-screen bonus slot: the running bonus's icon, a fill that empties as its time runs
/// out, the seconds left, and a background shown while the slot is taken.
class ConsBonusSlotUI : public engine::Component {
public:
    /// The slot is taken by a running bonus.
    bool isConsBuffActive = false;
    int slotNum = 0;
    engine::ObjectRef<engine::Text> timerText;
    engine::ObjectRef<engine::UIImage> consBuffIcon;
    /// Filled image: the share of the bonus's time that is left.
    engine::ObjectRef<engine::UIImage> cdImage;
    engine::ObjectRef<engine::SceneObject> bgImage;
    const engine::Sprite* transSprite = nullptr;

    /// A slot starts free, with its background hidden.
    void Start() override;

    /// Takes the slot for a bonus shown with `icon`, full time left.
    void TakeSlot(const engine::Sprite* icon);
    /// Shows `secondsLeft` of `duration` (seconds, game time) on the fill and the text.
    void ShowTimeLeft(float secondsLeft, float duration);
    /// Frees the slot: empty text, the empty picture, fill 0.
    void ResetConsBuff();
    void EnableBuffBg();
    void DisableBuffBg();

private:
    void ShowPieces(bool shown);
};

}  // namespace game
