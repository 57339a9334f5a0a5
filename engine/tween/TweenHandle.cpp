/*
 * Forwards chained setup calls to a tween through its system and id. Each call looks the record up
 * again by id, so a handle kept after the tween has ended finds nothing and changes nothing.
 * Setters return a copy of the handle, which is what lets calls chain.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace engine {

TweenRecord* TweenHandle::Record() const {
    return system_ ? system_->Find(id_) : nullptr;
}

bool TweenHandle::IsActive() const {
    return system_ && system_->IsActive(id_);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenRecord* r = Record()) r->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetLoopPingPong(int cycles) const {
    if (TweenRecord* r = Record()) r->pingPongCycles = cycles < 0 ? -1 : cycles;
    return *this;
}

// Ignored once the tween has started; a negative delay counts as zero.
TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (TweenRecord* r = Record(); r && !r->started) r->delayLeft = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle TweenHandle::SetOnComplete(std::function<void()> onComplete) const {
    if (TweenRecord* r = Record()) r->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    if (TweenRecord* r = Record()) r->ignoreTimeScale = ignore;
    return *this;
}

void TweenHandle::Cancel() const {
    if (system_) system_->Cancel(id_);
}

}  // namespace engine
