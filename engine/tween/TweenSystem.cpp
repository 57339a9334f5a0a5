/*
 * Keeps a runtime's tweens and moves them forward once per frame pass. Records sit in a vector in
 * creation order, with an id map that holds just the active ones. A pass counts down the delay,
 * reads the start value, adds the frame time, eases the progress and writes the result to the
 * target. Ending or cancelling a tween marks it done and unmaps it at once, while the record stays
 * until the sweep that closes the pass, so references held during callbacks remain good.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Frame times are floats summed into doubles; the same slack as timed sequences' waits.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::Add(TweenRecord record) {
    auto tween = std::make_unique<TweenRecord>(std::move(record));
    tween->id = nextId_++;
    tween->createdFrame = Time::frameCount;
    // Remembered separately because a reference to a destroyed object turns empty, and would then
    // look like a tween that never had a target.
    tween->hasTarget = tween->hasTarget || static_cast<bool>(tween->target);
    int id = tween->id;
    byId_[id] = tween.get();
    tweens_.push_back(std::move(tween));
    return {this, id};
}

void TweenSystem::AfterSequences(float deltaTime) {
    // Tweens added by on-complete functions during this pass wait for the next frame anyway.
    size_t count = tweens_.size();
    // Goes by index because a setter or on-complete function may call Add and make the vector
    // reallocate; the records themselves stay put, being held by pointer.
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& tween = *tweens_[i];
        if (tween.done || tween.createdFrame == Time::frameCount) continue;
        if ((tween.hasTarget && !tween.target) || (tween.hasComponent && !tween.component)) {
            // The target is gone: drop the tween without a word.
            tween.done = true;
            byId_.erase(tween.id);
            continue;
        }
        Advance(tween, tween.ignoreTimeScale ? Time::unscaledDeltaTime : deltaTime);
    }
    // Swept after the loop so that indices hold during the pass. The remaining tweens keep their
    // creation order, which decides who wins on a shared property.
    std::erase_if(tweens_, [](const std::unique_ptr<TweenRecord>& t) { return t->done; });
}

void TweenSystem::Advance(TweenRecord& tween, double deltaTime) {
    if (tween.delayLeft > 0.0) {
        tween.delayLeft -= deltaTime;
        if (tween.delayLeft > kTimeTolerance) return;
        // Time beyond the delay goes into the animation: with 0.05 s left and a frame of 0.08 s,
        // the tween starts with 0.03 s to its credit.
        deltaTime = std::max(-tween.delayLeft, 0.0);
        tween.delayLeft = 0.0;
    }
    if (!tween.started) {
        tween.started = true;
        if (!tween.fromGiven) {
            SceneObject* target = tween.target.Get();
            if (!target && tween.property != TweenProperty::Value) {
                tween.done = true;
                byId_.erase(tween.id);
                return;
            }
            // Null just for a Value tween: the check above has returned for the other properties,
            // so their cases can dereference t.
            Transform* t = target ? &target->transform() : nullptr;
            switch (tween.property) {
                case TweenProperty::Position:
                    tween.from = t->Position();
                    break;
                case TweenProperty::LocalPosition:
                    tween.from = t->LocalPosition();
                    break;
                case TweenProperty::PositionX:
                    tween.from = {t->Position().x, 0.0f};
                    break;
                case TweenProperty::PositionY:
                    tween.from = {t->Position().y, 0.0f};
                    break;
                case TweenProperty::LocalPositionX:
                    tween.from = {t->LocalPosition().x, 0.0f};
                    break;
                case TweenProperty::LocalPositionY:
                    tween.from = {t->LocalPosition().y, 0.0f};
                    break;
                case TweenProperty::LocalScale:
                    tween.from = t->LocalScale();
                    break;
                case TweenProperty::LocalRotation:
                    tween.from = {t->LocalRotation(), 0.0f};
                    break;
                case TweenProperty::Value:
                    tween.from = {tween.getter ? tween.getter() : 0.0f, 0.0f};
                    break;
            }
        }
    }
    bool pingPong = tween.pingPongCycles != 0;
    if (tween.duration <= 0.0) {
        // Nothing to animate: jump to where the tween would end.
        Apply(tween, pingPong || tween.ease == Ease::Punch ? 0.0f : 1.0f);
        Finish(tween);
        return;
    }
    tween.elapsed += deltaTime;
    // A loop, since a long frame can cover several legs: with duration 0.5 and elapsed 1.2, an
    // endless ping-pong takes off two legs, leaving 0.2 and progress 0.4. The tolerance lets a sum
    // of float frame times that falls just short count as reached.
    while (tween.elapsed + kTimeTolerance >= tween.duration) {
        if (!pingPong) {
            // Punch ends where it began; every other curve ends on the target.
            Apply(tween, tween.ease == Ease::Punch ? 0.0f : 1.0f);
            Finish(tween);
            return;
        }
        tween.elapsed = std::max(tween.elapsed - tween.duration, 0.0);
        ++tween.legsDone;
        if (tween.pingPongCycles > 0 && tween.legsDone >= 2 * tween.pingPongCycles) {
            Apply(tween, 0.0f);
            Finish(tween);
            return;
        }
    }
    float progress = static_cast<float>(tween.elapsed / tween.duration);
    // Reversed before easing, so the way back retraces the outward curve: a quarter into a back
    // leg evaluates the curve at 0.75.
    if (tween.legsDone % 2 == 1) progress = 1.0f - progress;
    Apply(tween, Easing::Evaluate(tween.ease, progress));
}

void TweenSystem::Apply(TweenRecord& tween, float eased) {
    // The exact ends bypass the interpolation so that the tween lands on the stored values without
    // rounding error.
    Vec3 value = eased == 1.0f   ? tween.to
                 : eased == 0.0f ? tween.from
                                 : math::Lerp(tween.from, tween.to, eased);
    if (tween.property == TweenProperty::Value) {
        if (tween.setter) tween.setter(value.x);
        return;
    }
    SceneObject* target = tween.target.Get();
    if (!target) return;
    Transform& t = target->transform();
    switch (tween.property) {
        case TweenProperty::Position:
            t.SetPosition(value);
            break;
        case TweenProperty::LocalPosition:
            t.SetLocalPosition(value);
            break;
        case TweenProperty::PositionX: {
            Vec3 p = t.Position();
            t.SetPosition({value.x, p.y, p.z});
            break;
        }
        case TweenProperty::PositionY: {
            Vec3 p = t.Position();
            // One-axis tweens carry their number in x even when it drives y. The other coordinates
            // are read afresh, so tweens on different axes combine.
            t.SetPosition({p.x, value.x, p.z});
            break;
        }
        case TweenProperty::LocalPositionX: {
            Vec3 p = t.LocalPosition();
            t.SetLocalPosition({value.x, p.y, p.z});
            break;
        }
        case TweenProperty::LocalPositionY: {
            Vec3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, value.x, p.z});
            break;
        }
        case TweenProperty::LocalScale:
            t.SetLocalScale(value);
            break;
        case TweenProperty::LocalRotation:
            t.SetLocalRotation(value.x);
            break;
        case TweenProperty::Value:
            break;
    }
}

// Marked done and unmapped before the callback, which therefore sees this id as inactive.
void TweenSystem::Finish(TweenRecord& tween) {
    tween.done = true;
    byId_.erase(tween.id);
    // Moved out first: the function may start new tweens or cancel this system's others.
    std::function<void()> onComplete = std::move(tween.onComplete);
    if (onComplete) onComplete();
}

TweenRecord* TweenSystem::Find(int id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool TweenSystem::Cancel(int id) {
    TweenRecord* tween = Find(id);
    if (!tween) return false;
    tween->done = true;
    byId_.erase(id);
    return true;
}

// Marks records and leaves the vector alone, so a callback can call it while a pass is looping.
int TweenSystem::Cancel(const SceneObject& target) {
    int cancelled = 0;
    for (auto& tween : tweens_) {
        if (tween->done || tween->target.Get() != &target) continue;
        tween->done = true;
        byId_.erase(tween->id);
        ++cancelled;
    }
    return cancelled;
}

bool TweenSystem::IsTweening(const SceneObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return !tween->done && tween->target.Get() == &target; });
}

bool TweenSystem::IsActive(int id) const {
    return byId_.count(id) != 0;
}

// Counts the map, since the vector may still hold finished records awaiting the sweep.
size_t TweenSystem::Count() const {
    return byId_.size();
}

}  // namespace engine
