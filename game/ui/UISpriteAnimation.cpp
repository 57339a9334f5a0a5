#include "game/ui/UISpriteAnimation.h"

#include "engine/ui/UIImage.h"

using namespace engine;

namespace game {

void UISpriteAnimation::Func_PlayUIAnim() {
    IsDone = false;
    m_CorotineAnim = StartSequence(AnimStep());
}

void UISpriteAnimation::Func_StopUIAnim() {
    IsDone = true;
}

Sequence UISpriteAnimation::AnimStep() {
    // One loop pass is one step of the chain; checking IsDone after the frame is shown is what
    // lets a stop request show one more frame before the chain ends.
    do {
        co_await Wait(m_Speed);
        if (m_IndexSprite < 0 || m_IndexSprite >= static_cast<int>(m_SpriteArray.size())) m_IndexSprite = 0;
        if (m_IndexSprite < static_cast<int>(m_SpriteArray.size())) {
            if (UIImage* image = m_Image.Get())
                image->sprite = m_SpriteArray[static_cast<size_t>(m_IndexSprite)];
            ++m_IndexSprite;
        }
    } while (!IsDone);
}

}  // namespace game
