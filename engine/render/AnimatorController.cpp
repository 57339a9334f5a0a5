/*
 * Loads an animation state machine from JSON into an immutable AnimatorController and looks up its
 * parameters and states by name. LoadFile reads the text and hands it to Parse, which runs a
 * short-lived reader over it. The reader fills the controller in dependency order: parameters
 * first, then states, then the default state and transitions, so that every name can be turned
 * into a list index as soon as it is met. Those indexes are file positions, so the lists must not
 * be reordered afterwards. The first problem found throws a DataError and the half-built
 * controller is discarded.
 */
#include "engine/render/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"

namespace engine {

using Json = nlohmann::json;

/// Turns controller JSON into an AnimatorController, checking every field on the way. Paths
/// in messages are JSON pointers ("/states/2/clip/fps").
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(std::string file) : file_(std::move(file)) {}

    // The controller stays mutable only in here; callers receive it as a pointer to const. If a
    // step throws, the local shared_ptr frees the partial result, so no caller sees a controller
    // that failed a check.
    std::shared_ptr<const AnimatorController> Read(std::string_view text) {
        Json root = ParseJson(text);
        auto controller = std::make_shared<AnimatorController>();
        controller->sourceName_ = file_;
        // The helpers write and look up names through this borrowed pointer, so it has to be set
        // before the first Read step. The shared_ptr above keeps the ownership.
        out_ = controller.get();

        Expect(root, "", Json::value_t::object, "an object");
        AllowOnly(root, "", {"parameters", "states", "transitions", "defaultState"});
        // Must run before ReadStates and ReadTransitions: directional states and conditions look
        // up parameters that are already stored.
        ReadParameters(Field(root, "", "parameters"), "/parameters");
        ReadStates(Field(root, "", "states"), "/states");
        // Needs the finished state list, as do the transitions, which may name a state defined
        // anywhere in the file.
        ReadDefaultState(root);
        // Transitions are optional, and without them the list stays empty. The contains test comes
        // first because operator[] on a non-const object would insert a null for a missing key.
        if (root.contains("transitions")) ReadTransitions(root["transitions"], "/transitions");
        return controller;
    }

private:
    // Being noreturn lets callers go straight on to use a value after a failed check, with no
    // return of their own.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw DataError(file_, where, problem);
    }

    Json ParseJson(std::string_view text) const {
        return JsonFile::Parse(text, file_);
    }

    void Expect(const Json& node, const std::string& path, Json::value_t type, const char* what) const {
        // The library keeps separate types for signed, unsigned and floating numbers, so comparing
        // types alone is too strict. With these two extra cases, 4 passes both as a number and as
        // an integer, while 4.0 passes only as a number.
        bool ok = node.type() == type ||
                  (type == Json::value_t::number_float && node.is_number()) ||
                  (type == Json::value_t::number_integer && node.is_number_integer());
        // The root has an empty path, which is shown as "/" so that the message still names a
        // place.
        if (!ok) Fail(path.empty() ? "/" : path, fmt::format("expected {}, found {}", what, node.type_name()));
    }

    // Turns a misspelt key into an error instead of a silently used default: "fsp" in a clip at
    // /states/2/clip fails at /states/2/clip/fsp. It looks at this object's own keys only, so each
    // nested object needs its own call. Call it after Expect has confirmed an object, since it
    // relies on key().
    void AllowOnly(const Json& object, const std::string& path, std::initializer_list<const char*> keys) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Accepted in every object that is checked here, whatever its value.
            if (it.key() == "comment") continue;
            bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
            if (!known) Fail(path + "/" + it.key(), "unknown field \"" + it.key() + "\"");
        }
    }

    // Returns a reference into the parsed document, so it is valid only as long as the root in
    // Read exists.
    const Json& Field(const Json& object, const std::string& path, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(path.empty() ? "/" : path, fmt::format("missing field \"{}\"", key));
        return *it;
    }

    // The field is always required, and an empty string is refused, so names read through here are
    // never blank.
    std::string String(const Json& object, const std::string& path, const char* key) const {
        const Json& v = Field(object, path, key);
        Expect(v, path + "/" + key, Json::value_t::string, "a string");
        std::string s = v.get<std::string>();
        if (s.empty()) Fail(path + "/" + key, "must not be empty");
        return s;
    }

    // Passing std::nullopt as the fallback makes the field required; a value makes it optional. A
    // field that is present but of the wrong type fails either way and does not fall back.
    float Number(const Json& object, const std::string& path, const char* key, std::optional<float> fallback) const {
        if (!object.contains(key)) {
            if (fallback) return *fallback;
            Fail(path.empty() ? "/" : path, fmt::format("missing field \"{}\"", key));
        }
        // The object is const here, so operator[] must not be given a missing key; the contains
        // test above guarantees that.
        const Json& v = object[key];
        Expect(v, path + "/" + key, Json::value_t::number_float, "a number");
        return v.get<float>();
    }

    // Same fallback rule as Number, but a value written with a fraction part, even 2.0, is
    // refused.
    int Integer(const Json& object, const std::string& path, const char* key, std::optional<int> fallback) const {
        if (!object.contains(key)) {
            if (fallback) return *fallback;
            Fail(path.empty() ? "/" : path, fmt::format("missing field \"{}\"", key));
        }
        const Json& v = object[key];
        Expect(v, path + "/" + key, Json::value_t::number_integer, "an integer");
        return v.get<int>();
    }

    bool Bool(const Json& object, const std::string& path, const char* key, bool fallback) const {
        if (!object.contains(key)) return fallback;
        const Json& v = object[key];
        Expect(v, path + "/" + key, Json::value_t::boolean, "true or false");
        return v.get<bool>();
    }

    // Searches only what has been stored in the controller so far, which is why reading order
    // matters.
    int ParameterIndex(const std::string& name, const std::string& path) const {
        int index = out_->FindParameter(name);
        if (index < 0) Fail(path, "unknown parameter \"" + name + "\"");
        return index;
    }

    int StateIndex(const std::string& name, const std::string& path) const {
        int index = out_->FindState(name);
        if (index < 0) Fail(path, "unknown state \"" + name + "\"");
        return index;
    }

    // Appends in file order, so a parameter's position in the array becomes the index that
    // conditions and directional states store.
    void ReadParameters(const Json& list, const std::string& path) {
        Expect(list, path, Json::value_t::array, "an array of parameters");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& p = list[i];
            std::string at = fmt::format("{}/{}", path, i);
            Expect(p, at, Json::value_t::object, "a parameter object");
            AllowOnly(p, at, {"name", "type", "default"});
            AnimatorParameterDef def;
            def.name = String(p, at, "name");
            // The new entry is not stored yet, so this compares it with earlier ones only. Lookup
            // returns the first match, so a second parameter of the same name could not be reached
            // by name.
            if (out_->FindParameter(def.name) >= 0) Fail(at + "/name", "parameter \"" + def.name + "\" is defined twice");
            std::string type = String(p, at, "type");
            if (type == "float") {
                def.type = AnimatorParameterType::Float;
                def.defaultValue = Number(p, at, "default", 0.0f);
            } else if (type == "int") {
                def.type = AnimatorParameterType::Int;
                // Defaults of every type share one float field: an int default of 3 is stored as
                // 3.0, and true is stored as 1.0 below.
                def.defaultValue = static_cast<float>(Integer(p, at, "default", 0));
            } else if (type == "bool" || type == "trigger") {
                def.type = type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
                def.defaultValue = Bool(p, at, "default", false) ? 1.0f : 0.0f;
            } else {
                Fail(at + "/type", "unknown parameter type \"" + type + "\" (expected float, int, bool or trigger)");
            }
            out_->parameters_.push_back(std::move(def));
        }
    }

    // Both ways of writing a clip end up as one list of sprite names, so later code need not know
    // which was used. Serves plain states and each motion of a directional state alike.
    AnimationClipDef ReadClip(const Json& c, const std::string& at) const {
        Expect(c, at, Json::value_t::object, "a clip object");
        AllowOnly(c, at, {"frames", "sheet", "frameCount", "fps", "loop", "events"});
        AnimationClipDef clip;
        if (c.contains("frames")) {
            if (c.contains("sheet")) Fail(at, "give either \"frames\" or \"sheet\", not both");
            const Json& frames = c["frames"];
            Expect(frames, at + "/frames", Json::value_t::array, "an array of sprite names");
            for (size_t i = 0; i < frames.size(); ++i) {
                std::string fat = fmt::format("{}/frames/{}", at, i);
                Expect(frames[i], fat, Json::value_t::string, "a sprite name");
                if (frames[i].get<std::string>().empty()) Fail(fat, "must not be empty");
                clip.frames.push_back(frames[i].get<std::string>());
            }
        } else if (c.contains("sheet")) {
            std::string sheet = String(c, at, "sheet");
            // Required together with "sheet", because the count is the only source of the number
            // of frames.
            int count = Integer(c, at, "frameCount", std::nullopt);
            if (count <= 0) Fail(at + "/frameCount", "must be at least 1");
            // Numbering starts at 0: sheet "hero_walk" with frameCount 4 gives hero_walk_0 to
            // hero_walk_3.
            for (int i = 0; i < count; ++i) clip.frames.push_back(fmt::format("{}_{}", sheet, i));
        } else {
            Fail(at, "missing field \"frames\" (or \"sheet\" with \"frameCount\")");
        }
        // Only an empty "frames" array can get this far with no frames, as a sheet has at least
        // one.
        if (clip.frames.empty()) Fail(at + "/frames", "a clip needs at least one frame");
        clip.fps = Number(c, at, "fps", std::nullopt);
        // Length() divides by fps, so zero must be refused. Written as a negated comparison, the
        // test would also refuse a NaN.
        if (!(clip.fps > 0.0f)) Fail(at + "/fps", "must be greater than 0");
        clip.loop = Bool(c, at, "loop", true);
        if (c.contains("events")) {
            const Json& events = c["events"];
            Expect(events, at + "/events", Json::value_t::array, "an array of events");
            for (size_t i = 0; i < events.size(); ++i) {
                std::string eat = fmt::format("{}/events/{}", at, i);
                Expect(events[i], eat, Json::value_t::object, "an event object");
                AllowOnly(events[i], eat, {"frame", "name"});
                AnimationEventDef e;
                e.frame = Integer(events[i], eat, "frame", std::nullopt);
                // Frames count from 0, so a clip of 4 frames accepts events on 0 to 3 and refuses
                // 4. The frame list must therefore be complete before events are read.
                if (e.frame < 0 || e.frame >= static_cast<int>(clip.frames.size())) {
                    Fail(eat + "/frame", fmt::format("frame {} is outside the clip's {} frames", e.frame,
                                                     clip.frames.size()));
                }
                e.name = String(events[i], eat, "name");
                // Events keep their file order; they are not sorted by frame.
                clip.events.push_back(std::move(e));
            }
        }
        return clip;
    }

    // Accepts int parameters as well as float ones and returns the parameter's index, not its
    // value. Bools and triggers are refused.
    int FloatParameter(const Json& object, const std::string& path, const char* key) const {
        std::string name = String(object, path, key);
        int index = ParameterIndex(name, path + "/" + key);
        AnimatorParameterType type = out_->parameters_[static_cast<size_t>(index)].type;
        if (type != AnimatorParameterType::Float && type != AnimatorParameterType::Int) {
            Fail(path + "/" + key, "parameter \"" + name + "\" must be a float or an int");
        }
        return index;
    }

    // As with parameters, array position becomes the state index. At least one state is required,
    // which makes index 0 a valid default.
    void ReadStates(const Json& list, const std::string& path) {
        Expect(list, path, Json::value_t::array, "an array of states");
        if (list.empty()) Fail(path, "a controller needs at least one state");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            std::string at = fmt::format("{}/{}", path, i);
            Expect(s, at, Json::value_t::object, "a state object");
            AllowOnly(s, at, {"name", "clip", "directional", "speed", "flipX"});
            AnimatorStateDef def;
            def.name = String(s, at, "name");
            // ReadTransitions takes "Any" as the wildcard before it looks up state names, so a
            // state called that could not be named as a source.
            if (def.name == "Any") Fail(at + "/name", "\"Any\" is reserved for transitions from every state");
            if (out_->FindState(def.name) >= 0) Fail(at + "/name", "state \"" + def.name + "\" is defined twice");
            // The two tests are equal when both fields are present or both are missing, and either
            // case is an error.
            if (s.contains("clip") == s.contains("directional")) {
                Fail(at, "a state needs exactly one of \"clip\" and \"directional\"");
            }
            if (s.contains("clip")) {
                def.clip = ReadClip(s["clip"], at + "/clip");
            } else {
                const Json& d = s["directional"];
                std::string dat = at + "/directional";
                Expect(d, dat, Json::value_t::object, "a directional object");
                AllowOnly(d, dat, {"x", "y", "motions"});
                def.xParameter = FloatParameter(d, dat, "x");
                def.yParameter = FloatParameter(d, dat, "y");
                const Json& motions = Field(d, dat, "motions");
                Expect(motions, dat + "/motions", Json::value_t::array, "an array of motions");
                if (motions.empty()) Fail(dat + "/motions", "needs at least one motion");
                for (size_t m = 0; m < motions.size(); ++m) {
                    std::string mat = fmt::format("{}/motions/{}", dat, m);
                    Expect(motions[m], mat, Json::value_t::object, "a motion object");
                    AllowOnly(motions[m], mat, {"x", "y", "clip"});
                    DirectionalMotionDef motion;
                    motion.x = Number(motions[m], mat, "x", std::nullopt);
                    motion.y = Number(motions[m], mat, "y", std::nullopt);
                    motion.clip = ReadClip(Field(motions[m], mat, "clip"), mat + "/clip");
                    def.motions.push_back(std::move(motion));
                }
                // Copies the first motion's clip, so that def.clip holds a valid clip with at
                // least one frame for directional states too.
                def.clip = def.motions.front().clip;
            }
            def.speed = Number(s, at, "speed", 1.0f);
            // Zero is allowed; only negative speeds are refused.
            if (def.speed < 0.0f) Fail(at + "/speed", "must not be negative");
            // Left unset when the field is missing, which is different from false: an explicit
            // false is a value to write to the renderer, an unset one is not.
            if (s.contains("flipX")) def.flipX = Bool(s, at, "flipX", false);
            out_->states_.push_back(std::move(def));
        }
    }

    void ReadDefaultState(const Json& root) {
        if (!root.contains("defaultState")) {
            // The first state in the file is the entry state unless another is named.
            out_->defaultState_ = 0;
            return;
        }
        out_->defaultState_ = StateIndex(String(root, "", "defaultState"), "/defaultState");
    }

    // File order is kept because it is the order in which transitions are tried.
    void ReadTransitions(const Json& list, const std::string& path) {
        Expect(list, path, Json::value_t::array, "an array of transitions");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& t = list[i];
            std::string at = fmt::format("{}/{}", path, i);
            Expect(t, at, Json::value_t::object, "a transition object");
            AllowOnly(t, at, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"});
            AnimatorTransitionDef def;
            std::string from = String(t, at, "from");
            // kAnyState is -2, distinct from the -1 that means not found. "Any" is special only
            // here; as a target it goes through the normal lookup and fails as an unknown state.
            def.from = from == "Any" ? AnimatorController::kAnyState : StateIndex(from, at + "/from");
            def.to = StateIndex(String(t, at, "to"), at + "/to");
            def.hasExitTime = Bool(t, at, "hasExitTime", false);
            def.exitTime = Number(t, at, "exitTime", 1.0f);
            if (def.exitTime < 0.0f) Fail(at + "/exitTime", "must not be negative");
            // Tests for the field itself, since def.exitTime holds 1.0 even when the file gives
            // none. An exit time without the flag would have no effect, so it is reported.
            if (t.contains("exitTime") && !def.hasExitTime) Fail(at + "/exitTime", "set \"hasExitTime\": true to use it");
            def.canTransitionToSelf = Bool(t, at, "canTransitionToSelf", false);
            if (t.contains("conditions")) ReadConditions(t["conditions"], at + "/conditions", def);
            if (def.conditions.empty() && !def.hasExitTime) {
                Fail(at, "a transition needs conditions or an exit time (it would fire at once, every frame)");
            }
            // Stricter than the check above: an exit time alone is enough for a named source
            // state, but not for "Any".
            if (def.from == AnimatorController::kAnyState && def.conditions.empty()) {
                Fail(at, "a transition from \"Any\" needs at least one condition");
            }
            out_->transitions_.push_back(std::move(def));
        }
    }

    // Appends to the transition passed in, which the caller has not stored yet. The parameter's
    // type decides which modes are allowed and how the threshold is read.
    void ReadConditions(const Json& list, const std::string& path, AnimatorTransitionDef& transition) const {
        Expect(list, path, Json::value_t::array, "an array of conditions");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& c = list[i];
            std::string at = fmt::format("{}/{}", path, i);
            Expect(c, at, Json::value_t::object, "a condition object");
            AllowOnly(c, at, {"parameter", "mode", "threshold"});
            AnimatorConditionDef def;
            std::string name = String(c, at, "parameter");
            def.parameter = ParameterIndex(name, at + "/parameter");
            AnimatorParameterType type = out_->parameters_[static_cast<size_t>(def.parameter)].type;
            std::string mode = String(c, at, "mode");
            bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
            bool needsThreshold = true;
            if (mode == "Greater" || mode == "Less") {
                def.mode = mode == "Greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
                if (!numeric) Fail(at + "/mode", mode + " needs a float or int parameter, \"" + name + "\" is not");
            } else if (mode == "Equals" || mode == "NotEqual") {
                def.mode = mode == "Equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
                // Exact comparison is limited to ints; a float parameter has to use Greater or
                // Less.
                if (type != AnimatorParameterType::Int) {
                    Fail(at + "/mode", mode + " needs an int parameter, \"" + name + "\" is not");
                }
            } else if (mode == "If" || mode == "IfNot") {
                def.mode = mode == "If" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
                if (numeric) Fail(at + "/mode", mode + " needs a bool or trigger parameter, \"" + name + "\" is not");
                if (type == AnimatorParameterType::Trigger && def.mode == AnimatorConditionMode::IfNot) {
                    Fail(at + "/mode", "a trigger can only be tested with If");
                }
                needsThreshold = false;
            } else {
                Fail(at + "/mode", "unknown mode \"" + mode + "\" (expected Greater, Less, Equals, NotEqual, If or IfNot)");
            }
            if (needsThreshold) {
                // An int parameter needs a whole threshold: 3 is stored as 3.0, while 2.5 is an
                // error. For a float parameter both are fine. There is no default in either case.
                def.threshold = type == AnimatorParameterType::Int
                                    ? static_cast<float>(Integer(c, at, "threshold", std::nullopt))
                                    : Number(c, at, "threshold", std::nullopt);
            } else if (c.contains("threshold")) {
                // If and IfNot test only whether the value is set, so a threshold here is reported
                // rather than ignored.
                Fail(at + "/threshold", mode + " takes no threshold");
            }
            transition.conditions.push_back(def);
        }
    }

    std::string file_;
    // Not owned; set by Read and meant for use only while that call runs.
    AnimatorController* out_ = nullptr;
};

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    // The path also serves as the source name, so it appears in error messages and in
    // SourceName().
    return Parse(JsonFile::ReadText(path), path);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& fileName) {
    // The reader is a temporary that lives for this one call; the returned controller does not
    // depend on it.
    return AnimatorControllerReader(fileName).Read(text);
}

// A linear, case-sensitive scan. The reader also uses it on the partly filled list, both to find
// duplicates and to resolve names.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Works like FindParameter. "Any" gives -1, since no state may have that name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
