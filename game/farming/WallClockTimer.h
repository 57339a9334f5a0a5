#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The mechanism every production and cooldown timer shares: it remembers the local wall-clock
/// moment it was last started, keeps it in the saved game under "LastTimeClicked" + its unique
/// string, and counts `msToWait` from it, so the wait goes on while the game is closed. While it
/// runs the action button is disabled and the label counts down; once ready the button is
/// enabled, bobs gently and the label shows the ready text.
///
/// A missing or damaged stored moment, or one in the future, makes the timer ready (see
/// TimerMoment for the clock-jump rules); nothing the store holds can stop the game loading.
/// Subclasses choose the key, the texts and which of the button effects apply.
class WallClockTimer : public engine::Component {
public:
    /// Shows the countdown or the ready text.
    engine::Text* Time = nullptr;
    /// Design: the wait in milliseconds, set per object in the scene.
    float msToWait = 0.0f;
    /// The object's action button; not interactable while the timer runs.
    engine::Button* ClickButton = nullptr;
    /// Design: names this timer in the saved game; unique among timers.
    std::string uniqueObjectString;
    /// The moment of the last start, in wall-clock ticks; 0 (long past) when never started.
    uint64_t lastTimeClicked = 0;
    /// Whether the stored moment could be read at start.
    bool result = false;

    void Start() override;
    void Update() override;

    /// True when the wait has run out. Subclasses add the side effects of their object.
    virtual bool Ready();
    /// The same as Ready(), for other components.
    bool ReturnIfReady() { return Ready(); }
    /// Starts the endless idle bob of `target`: 0.1 units up and back over 1.5 s each way.
    void IdleMovement(engine::SceneObject& target);
    /// Seconds left; below 0 once ready.
    float RemainingSeconds() const;
    /// The saved-game key of this timer.
    virtual std::string StoreKey() const;

protected:
    /// Starts the wait now: stores the moment at once and disables the button.
    void Restart();

    virtual std::string ReadyText() const;
    virtual std::string CountdownFor(float remainingSeconds) const;
    /// Puts `text` on the timer's label(s).
    virtual void ShowText(const std::string& text);
    /// Whether this timer runs its per-frame display this frame.
    virtual bool UpdatesThisFrame() const { return true; }
    virtual bool BobsWhenReady() const { return true; }
    virtual bool CancelsTweensWhileRunning() const { return true; }
    virtual bool EnablesButtonWhenReady() const { return true; }
    /// Called once at start, after the stored moment is read; the default disables the button of a
    /// running timer and bobs a ready one.
    virtual void ShowStartState(bool ready);

private:
    void LoadLastTimeClicked();
    void ShowReady();
    void ShowRunning(float remainingSeconds);
    engine::SceneObject* ButtonObject() const;
};

}  // namespace game
