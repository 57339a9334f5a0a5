#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The kinds of animator parameters. A trigger is a bool that stays set until a transition
/// that tests it fires (which resets it) or until ResetTrigger.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// How a transition condition compares its parameter with the threshold.
/// Greater/Less: float and int. Equals/NotEqual: int. If/IfNot: bool and trigger.
enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// The starting value; bools and triggers use 0 or 1.
    float defaultValue = 0.0f;
};

/// A named moment in a clip, fired when playback reaches the start of `frame`
/// (every loop for a looping clip). Listeners subscribe on the Animator by name.
struct AnimationEventDef {
    int frame = 0;
    std::string name;
};

/// A sprite-sheet clip: sprite names from the atlas shown one after another.
struct AnimationClipDef {
    std::vector<std::string> frames;
    /// Frames per second of clip time (positive).
    float fps = 10.0f;
    /// A looping clip starts over after its last frame; otherwise it holds the last frame.
    bool loop = true;
    std::vector<AnimationEventDef> events;

    /// Length of one pass in seconds of clip time.
    float Length() const { return static_cast<float>(frames.size()) / fps; }
};

/// One clip of a directional state, chosen when the state's two parameters point closest to
/// (x, y) — the four or eight facings of a top-down character.
struct DirectionalMotionDef {
    float x = 0.0f;
    float y = 0.0f;
    AnimationClipDef clip;
};

struct AnimatorStateDef {
    std::string name;
    /// Either one clip, or (when `motions` is not empty) a directional choice between clips
    /// steered by the float parameters `xParameter` and `yParameter`. All clips of a
    /// directional state should have the same length: the state's time carries over when the
    /// choice changes, so a walk cycle does not restart when the character turns.
    AnimationClipDef clip;
    std::vector<DirectionalMotionDef> motions;
    int xParameter = -1;
    int yParameter = -1;
    /// Multiplies the animator's speed in this state.
    float speed = 1.0f;
    /// When set, the animator writes it to the SpriteRenderer's flipX while in this state.
    std::optional<bool> flipX;

    bool IsDirectional() const { return !motions.empty(); }
};

struct AnimatorConditionDef {
    int parameter = -1;  // index into AnimatorController::Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    /// Source state index, or kAnyState for a transition that can leave any state.
    int from = -1;
    int to = -1;
    std::vector<AnimatorConditionDef> conditions;
    /// With an exit time the transition also waits until the source state's normalised time
    /// reaches `exitTime` (1 = the end of one pass). For a looping clip with an exit time
    /// below 1, that moment comes once per loop; otherwise it stays reached once passed.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Whether a transition from "Any" may re-enter the state that is already playing.
    bool canTransitionToSelf = false;
};

/// The state machine of an animated object, as data: parameters, states with their clips,
/// the entry state and the transitions. Loaded from JSON and then immutable, so one
/// controller is shared (std::shared_ptr<const AnimatorController>) by every Animator that
/// uses it.
///
/// File format (every field is checked; unknown fields are errors):
///
///     { "parameters": [ {"name": "speed", "type": "float", "default": 0},
///                       {"name": "attack", "type": "trigger"} ],
///       "defaultState": "Idle",
///       "states": [ {"name": "Idle", "clip": {"frames": ["hero_idle_0", "hero_idle_1"], "fps": 4}},
///                   {"name": "Walk", "clip": {"sheet": "hero_walk", "frameCount": 4, "fps": 8,
///                                             "events": [{"frame": 1, "name": "StepSound"}]}},
///                   {"name": "Look", "directional": {"x": "lastMoveX", "y": "lastMoveY",
///                       "motions": [{"x": 0, "y": -1, "clip": {...}}, {"x": 1, "y": 0, "clip": {...}}]}},
///                   {"name": "Attack", "clip": {"frames": [...], "fps": 12, "loop": false},
///                    "flipX": true, "speed": 1.5} ],
///       "transitions": [ {"from": "Idle", "to": "Walk",
///                         "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.1}]},
///                        {"from": "Any", "to": "Attack", "conditions": [{"parameter": "attack", "mode": "If"}]},
///                        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1} ] }
///
/// Transitions are tried in file order, "Any" transitions before those of the current state.
/// A clip's "sheet" + "frameCount" names the frames sheet_0, sheet_1... as SpriteAtlas::AddSheet
/// does. "comment" fields are allowed anywhere.
class AnimatorController {
public:
    static constexpr int kAnyState = -2;

    /// Reads a controller file. Throws DataError naming the file, the JSON path and the problem
    /// (bad JSON, a missing or mistyped field, an unknown state or parameter name...).
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);
    /// Parses controller JSON text; `fileName` is used in error messages only.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, const std::string& fileName);

    const std::vector<AnimatorParameterDef>& Parameters() const { return parameters_; }
    const std::vector<AnimatorStateDef>& States() const { return states_; }
    const std::vector<AnimatorTransitionDef>& Transitions() const { return transitions_; }
    int DefaultState() const { return defaultState_; }
    /// The file it came from (or the name given to Parse).
    const std::string& SourceName() const { return sourceName_; }

    /// Index of a parameter or state by exact name, or -1.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    friend class AnimatorControllerReader;
    std::string sourceName_;
    std::vector<AnimatorParameterDef> parameters_;
    std::vector<AnimatorStateDef> states_;
    std::vector<AnimatorTransitionDef> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
