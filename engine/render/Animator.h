#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatorSystem;

/// Plays an AnimatorController on its object: keeps the parameter values, the current state
/// and its time, and shows the current clip frame on the object's SpriteRenderer (looked up
/// by sprite name in the runtime's atlas). Without a SpriteRenderer it still runs, and
/// CurrentSpriteName tells which frame would show.
///
/// Each frame, after Update and the timed sequences (so parameters set there count at once),
/// the AnimatorSystem steps every active and enabled animator: its state time advances by the
/// frame's game time times `speed` and the state's speed, the clip events passed on the way
/// fire, then the transitions are tried ("Any" ones first, then the current state's, in file
/// order) and the first whose conditions hold fires; its triggers are consumed and the new
/// state starts at time 0. At most one transition fires per frame.
///
/// Parameter set/get calls with an unknown name or the wrong type are logged once and ignored.
class Animator : public Component {
public:
    using EventHandler = std::function<void()>;

    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    /// Multiplies the passage of clip time; 0 freezes the animation.
    float speed = 1.0f;

    /// Replaces the controller; parameters return to their defaults and the default state
    /// starts. nullptr stops animating (the sprite stays as it is).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Sets a trigger; it stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    /// True while the trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Jumps to a state at once (no transition), at `normalizedTime` (0 = its start), and shows
    /// its frame. An unknown name is logged and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    /// The current state's name (empty without a controller).
    const std::string& CurrentStateName() const;
    int CurrentStateIndex() const { return state_; }
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    /// Time in the current state in passes of its clip: 0.5 is halfway through the first pass,
    /// 1.5 halfway through the second loop. A non-looping clip keeps counting past 1.
    float NormalizedTime() const;
    /// Seconds of clip time spent in the current state.
    float StateTime() const { return stateTime_; }
    /// The frame of the current clip being shown, and its sprite name (empty without controller).
    int CurrentFrame() const;
    const std::string& CurrentSpriteName() const;
    /// The clip being played (for a directional state, the motion chosen last), or nullptr.
    const AnimationClipDef* CurrentClip() const;

    /// Calls `handler` whenever a clip event of this name fires. Returns an id for
    /// RemoveEventListener. Handlers run inside Step and may set parameters or call Play.
    uint64_t AddEventListener(std::string eventName, EventHandler handler);
    void RemoveEventListener(uint64_t id);

    /// Advances by `deltaSeconds` of game time: clip time, events, one transition, the shown
    /// sprite. The AnimatorSystem calls it once per frame; tests may call it directly.
    void Step(float deltaSeconds);

    void Awake() override;

private:
    friend class AnimatorSystem;

    struct Listener {
        uint64_t id;
        std::string name;
        EventHandler handler;
    };

    int ParameterFor(std::string_view name, AnimatorParameterType wanted, const char* operation) const;
    void Enter(int state, float normalizedTime);
    void ChooseMotion();
    bool ConditionsHold(const AnimatorTransitionDef& transition) const;
    bool ExitTimeReached(const AnimatorTransitionDef& transition, float before, float after) const;
    void FireEvents(long long fromFrame, long long toFrame);
    long long AbsoluteFrame(float stateTime) const;
    void ApplyToRenderer();
    void LogOnce(const std::string& message) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    int motion_ = 0;
    float stateTime_ = 0.0f;
    uint64_t generation_ = 0;  // changes on every state entry or controller change
    bool freshState_ = true;  // no step yet since entering: exit time 0 counts as reached
    std::vector<Listener> listeners_;
    uint64_t nextListenerId_ = 1;
    bool awake_ = false;
    std::string appliedSprite_;
    mutable std::set<std::string> reported_;
    AnimatorSystem* system_ = nullptr;
};

}  // namespace engine
