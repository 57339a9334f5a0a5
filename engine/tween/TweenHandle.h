#pragma once

#include <functional>

#include "engine/tween/Easing.h"

namespace engine {

class TweenSystem;
struct TweenRecord;

/// A handle to a tween, returned by the `Tween` functions, to set it up by chaining:
/// `Tween::MoveY(button, y + 0.1f, 1.5f).SetEase(Ease::InOutSine).SetLoopPingPong();`
/// Cheap to copy. Once the tween has finished or been cancelled every setter does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, int id) : system_(system), id_(id) {}

    /// The tween's id, for `Tween::Cancel(id)`; 0 for an empty handle.
    int Id() const { return id_; }
    /// True while the tween is waiting out its delay or running.
    bool IsActive() const;

    TweenHandle SetEase(Ease ease) const;
    /// Plays forward then back `cycles` times (-1: without end). A finite ping-pong ends where it
    /// started and then calls its on-complete function; an endless one never completes.
    TweenHandle SetLoopPingPong(int cycles = -1) const;
    /// Waits `seconds` (game seconds, or real ones with SetIgnoreTimeScale) before starting; the
    /// start value is read when the delay is over.
    TweenHandle SetDelay(float seconds) const;
    /// Called once when the tween finishes (not when it is cancelled or its target is destroyed).
    TweenHandle SetOnComplete(std::function<void()> onComplete) const;
    /// Runs on real time, so it moves while the game is paused (time scale 0).
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
    /// Stops the tween where it is, without calling its on-complete function.
    void Cancel() const;

private:
    TweenRecord* Record() const;

    TweenSystem* system_ = nullptr;
    int id_ = 0;
};

}  // namespace engine
