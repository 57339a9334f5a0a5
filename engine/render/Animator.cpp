/*
 * Plays sprite clips through a state machine described by a shared controller. The setters write
 * into values_, which runs parallel to the controller's parameter list; Step then picks the
 * facing, advances the state's time, fires the frame events it passed, tests transitions and shows
 * the resulting sprite. Every change of state goes through Enter, which restarts the clock and
 * fires the start frame's events. Event handlers may call back into the animator in the middle of
 * a step, and generation_ is how Step notices that.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/AnimatorSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Returned by reference when there is no state or clip, so it has to outlive the calls.
const std::string kEmpty;

// Clip time lands exactly on frame boundaries after sums of frame times; a small tolerance
// keeps 0.1 + 0.1 + 0.1 at 10 fps on frame 3 rather than 2.
constexpr double kFrameEpsilon = 1e-4;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() {
    if (Runtime::HasCurrent()) Runtime::Current().System<AnimatorSystem>().Register(*this);
}

// Delegating first means registration comes before the default state is entered. No listener can
// exist yet, so events on that state's start frame reach nobody, and the sprite is applied only in
// Awake.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    SetController(std::move(controller));
}

Animator::~Animator() {
    if (system_) system_->Unregister(*this);
}

void Animator::Awake() {
    awake_ = true;
    ApplyToRenderer();
}

// Values are refilled with the defaults before Enter, because choosing a directional motion
// already reads them. A null controller leaves state_ at -1, which the other methods take as
// nothing to play.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    ++generation_;
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameterDef& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    Enter(controller_->DefaultState(), 0.0f);
}

void Animator::LogOnce(const std::string& message) const {
    // insert().second is true only for a message not seen before, so a bad name used every frame
    // logs once per animator.
    if (reported_.insert(message).second) Log::Warning("{}", message);
}

// Turns a name into an index into values_, or -1 after a warning; with no controller it returns -1
// silently. Bool calls also accept triggers, but trigger calls do not accept bools.
int Animator::ParameterFor(std::string_view name, AnimatorParameterType wanted, const char* operation) const {
    if (!controller_) return -1;
    int index = controller_->FindParameter(name);
    if (index < 0) {
        LogOnce(fmt::format("Animator {}: parameter \"{}\" does not exist in {}", operation, name,
                            controller_->SourceName()));
        return -1;
    }
    AnimatorParameterType actual = controller_->Parameters()[static_cast<size_t>(index)].type;
    bool compatible = actual == wanted || (wanted == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger);
    if (!compatible) {
        LogOnce(fmt::format("Animator {}: parameter \"{}\" in {} is a {}, not a {}", operation, name,
                            controller_->SourceName(), TypeName(actual), TypeName(wanted)));
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = ParameterFor(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

void Animator::SetInt(std::string_view name, int value) {
    int i = ParameterFor(name, AnimatorParameterType::Int, "SetInt");
    // Every parameter is stored as a float, so ints are exact only up to 16777216 in size;
    // 16777217 reads back as 16777216.
    if (i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = ParameterFor(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    int i = ParameterFor(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = ParameterFor(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterFor(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

int Animator::GetInt(std::string_view name) const {
    int i = ParameterFor(name, AnimatorParameterType::Int, "GetInt");
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterFor(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = ParameterFor(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        LogOnce(fmt::format("Animator Play(\"{}\"): no controller", stateName));
        return;
    }
    int index = controller_->FindState(stateName);
    if (index < 0) {
        LogOnce(fmt::format("Animator Play: state \"{}\" does not exist in {}", stateName, controller_->SourceName()));
        return;
    }
    Enter(index, normalizedTime);
}

const std::string& Animator::CurrentStateName() const {
    return state_ >= 0 ? controller_->States()[static_cast<size_t>(state_)].name : kEmpty;
}

// The pointer leads into the controller's data, so it must not be kept across SetController.
// Directional states have one clip per motion, which makes the result depend on motion_ too.
const AnimationClipDef* Animator::CurrentClip() const {
    if (state_ < 0) return nullptr;
    const AnimatorStateDef& s = controller_->States()[static_cast<size_t>(state_)];
    return s.IsDirectional() ? &s.motions[static_cast<size_t>(motion_)].clip : &s.clip;
}

// Not wrapped: 2.5 means halfway through the third pass of a looping clip. ExitTimeReached relies
// on this to tell one loop from the next.
float Animator::NormalizedTime() const {
    const AnimationClipDef* clip = CurrentClip();
    return clip ? stateTime_ / clip->Length() : 0.0f;
}

// Counts frames since the state's start without wrapping, so a 4-frame clip at 10 fps is on frame
// 12 after 1.25 s. Callers must make sure that there is a current clip.
long long Animator::AbsoluteFrame(float stateTime) const {
    const AnimationClipDef* clip = CurrentClip();
    return static_cast<long long>(std::floor(static_cast<double>(stateTime) * clip->fps + kFrameEpsilon));
}

int Animator::CurrentFrame() const {
    const AnimationClipDef* clip = CurrentClip();
    if (!clip) return 0;
    long long count = static_cast<long long>(clip->frames.size());
    long long frame = std::max(0LL, AbsoluteFrame(stateTime_));
    // With 4 frames, absolute frame 6 shows frame 2 when looping and holds frame 3 when not.
    return static_cast<int>(clip->loop ? frame % count : std::min(frame, count - 1));
}

const std::string& Animator::CurrentSpriteName() const {
    const AnimationClipDef* clip = CurrentClip();
    return clip ? clip->frames[static_cast<size_t>(CurrentFrame())] : kEmpty;
}

uint64_t Animator::AddEventListener(std::string eventName, EventHandler handler) {
    uint64_t id = nextListenerId_++;
    listeners_.push_back({id, std::move(eventName), std::move(handler)});
    return id;
}

// An unknown id changes nothing. A listener removed by a handler may still be called once more for
// the event being delivered, since that event's handlers were copied beforehand.
void Animator::RemoveEventListener(uint64_t id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

void Animator::Enter(int state, float normalizedTime) {
    ++generation_;
    state_ = state;
    freshState_ = true;
    // Has to precede the time calculation, because the motion decides which clip's length is used.
    // Starting at 0.5 in a 0.8 s clip gives 0.4 s.
    ChooseMotion();
    stateTime_ = std::max(0.0f, normalizedTime) * CurrentClip()->Length();
    long long frame = AbsoluteFrame(stateTime_);
    // The range excludes its first value, so frame - 1 makes the start frame's own events fire. A
    // handler may call Play here; the ApplyToRenderer below then shows whatever state is current
    // by that time.
    FireEvents(frame - 1, frame);
    ApplyToRenderer();
}

void Animator::ChooseMotion() {
    const AnimatorStateDef& s = controller_->States()[static_cast<size_t>(state_)];
    if (!s.IsDirectional()) {
        motion_ = 0;
        return;
    }
    float x = values_[static_cast<size_t>(s.xParameter)];
    float y = values_[static_cast<size_t>(s.yParameter)];
    float length = std::sqrt(x * x + y * y);
    if (length < 1e-4f) {
        // Standing still: keep facing the way the last choice faced.
        motion_ = std::min(motion_, static_cast<int>(s.motions.size()) - 1);
        return;
    }
    // Picks the motion whose direction has the largest cosine with (x, y). Starting below -1 means
    // the first motion is always accepted, and the small margin lets the earlier one win ties: (1,
    // 1) between (1, 0) and then (0, 1) scores about 0.707 twice and keeps (1, 0).
    float best = -2.0f;
    for (size_t i = 0; i < s.motions.size(); ++i) {
        const DirectionalMotionDef& m = s.motions[i];
        float ml = std::sqrt(m.x * m.x + m.y * m.y);
        float cosine = ml < 1e-6f ? -1.0f : (m.x * x + m.y * y) / (ml * length);
        if (cosine > best + 1e-6f) {
            best = cosine;
            motion_ = static_cast<int>(i);
        }
    }
}

// Fires events for frames after fromFrame up to and including toFrame, so consecutive steps
// neither repeat nor skip a frame. With 4 frames, going from 2 to 12 is cut to 9..12, which visits
// clip frames 1, 2, 3 and 0 once each.
void Animator::FireEvents(long long fromFrame, long long toFrame) {
    const AnimationClipDef* clip = CurrentClip();
    if (!clip || clip->events.empty() || toFrame <= fromFrame || listeners_.empty()) return;
    long long count = static_cast<long long>(clip->frames.size());
    // After a long hitch, one pass's worth of events is enough.
    long long first = std::max(fromFrame + 1, toFrame - count + 1);
    // Names are copied before any handler runs, because a handler may replace the controller that
    // owns the clip.
    std::vector<std::string> due;
    for (long long f = std::max(0LL, first); f <= toFrame; ++f) {
        if (!clip->loop && f >= count) break;
        int frame = static_cast<int>(f % count);
        for (const AnimationEventDef& e : clip->events) {
            if (e.frame == frame) due.push_back(e.name);
        }
    }
    for (const std::string& name : due) {
        // Handlers may add or remove listeners: call a copy of the matching ones.
        std::vector<EventHandler> handlers;
        for (const Listener& l : listeners_) {
            if (l.name == name) handlers.push_back(l.handler);
        }
        for (const EventHandler& h : handlers) h();
    }
}

// All conditions must hold, and a transition without conditions passes. Triggers are only read
// here; Step resets them once a transition is taken.
bool Animator::ConditionsHold(const AnimatorTransitionDef& transition) const {
    for (const AnimatorConditionDef& c : transition.conditions) {
        float v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
            case AnimatorConditionMode::If: ok = v != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransitionDef& transition, float before, float after) const {
    if (!transition.hasExitTime) return true;
    float exit = transition.exitTime;
    if (after + 1e-5f < exit) return false;
    const AnimationClipDef* clip = CurrentClip();
    // For these the exit time is a plain threshold: once reached, it stays open on every later
    // step.
    if (!clip->loop || exit >= 1.0f) return true;
    // A looping clip offers the exit moment once per loop: was k + exit passed in this step?
    if (freshState_) return true;
    // With exit 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1 and passes; 1.8 to 1.9
    // stays at 1 and does not. A fresh state skips this test, otherwise an exit time of 0 would be
    // missed on the first loop.
    return std::floor(after - exit + 1e-5f) > std::floor(before - exit + 1e-5f);
}

void Animator::Step(float deltaSeconds) {
    if (state_ < 0) return;
    const AnimatorStateDef& state = controller_->States()[static_cast<size_t>(state_)];
    // Facing follows the parameters on every step while stateTime_ runs on, so turning does not
    // restart the clip. It comes before the first time reading so that both readings use the same
    // clip.
    ChooseMotion();

    float before = NormalizedTime();
    long long frameBefore = AbsoluteFrame(stateTime_);
    // A negative speed freezes the clip rather than rewinding it, so the frame range given to
    // FireEvents never runs backwards.
    stateTime_ += std::max(0.0f, deltaSeconds * speed * state.speed);
    float after = NormalizedTime();
    uint64_t generation = generation_;
    FireEvents(frameBefore, AbsoluteFrame(stateTime_));
    if (generation != generation_) {
        // An event handler called Play or replaced the controller: that choice stands.
        ApplyToRenderer();
        return;
    }

    const AnimatorTransitionDef* fired = nullptr;
    // Transitions from any state are tried first, then those of the current state; within a pass
    // the first match in the controller's order wins.
    for (int pass = 0; pass < 2 && !fired; ++pass) {
        for (const AnimatorTransitionDef& t : controller_->Transitions()) {
            bool fromHere = pass == 0 ? t.from == AnimatorController::kAnyState : t.from == state_;
            if (!fromHere) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target on every step.
            if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t) && ExitTimeReached(t, before, after)) {
                fired = &t;
                break;
            }
        }
    }
    // Cleared only after the tests above, which need to know that this was the state's first step.
    freshState_ = false;
    if (fired) {
        // Only the triggers of the transition taken are used up; others stay set for later steps.
        // This happens before Enter, whose event handlers may set a trigger again or replace the
        // controller that fired points into.
        for (const AnimatorConditionDef& c : fired->conditions) {
            if (controller_->Parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
                values_[static_cast<size_t>(c.parameter)] = 0.0f;
            }
        }
        Enter(fired->to, 0.0f);
        return;
    }
    ApplyToRenderer();
}

void Animator::ApplyToRenderer() {
    if (!awake_ || state_ < 0) return;
    SpriteRenderer* renderer = sceneObject().GetComponent<SpriteRenderer>();
    if (!renderer) return;
    const AnimatorStateDef& state = controller_->States()[static_cast<size_t>(state_)];
    // A state that leaves flipX unset keeps the renderer's current flip.
    if (state.flipX) renderer->flipX = *state.flipX;
    const std::string& name = CurrentSpriteName();
    // The sprite is set only when its name changes or the renderer has none, so a sprite assigned
    // by other code stays until the next change of name.
    if (name != appliedSprite_ || !renderer->sprite) {
        renderer->SetSprite(name);
        appliedSprite_ = name;
    }
}

}  // namespace engine
