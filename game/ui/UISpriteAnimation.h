#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {
struct Sprite;
class UIImage;
}  // namespace engine

namespace game {

/// Plays a list of sprites on an interface image, one frame every `m_Speed` seconds, looping:
/// portraits, the loading indicator, lore pictures. The frame index carries over between runs,
/// so a stopped animation keeps its last frame and a later play continues from the next one.
class UISpriteAnimation : public engine::Component {
public:
    /// The image it drives; without one the frames advance but nothing is shown.
    engine::ObjectRef<engine::UIImage> m_Image;
    /// The frames, owned by the sprite atlas.
    std::vector<const engine::Sprite*> m_SpriteArray;
    /// Game seconds per frame.
    float m_Speed = 0.02f;
    /// The frame shown next.
    int m_IndexSprite = 0;
    /// The chain started last.
    engine::SequenceHandle m_CorotineAnim;
    /// A stop was asked for: the running chain ends after its next frame.
    bool IsDone = false;

    /// Clears the stop request and starts a chain of frames: wait `m_Speed`, show frame
    /// `m_IndexSprite` (back to 0 past the last), advance, go on unless stopped. Each call starts
    /// a chain of its own; two running chains advance the same index. The chain belongs to this
    /// component and ends when its object is deactivated.
    void Func_PlayUIAnim();
    /// Asks the running chain to end after its next frame.
    void Func_StopUIAnim();

private:
    engine::Sequence AnimStep();
};

}  // namespace game
