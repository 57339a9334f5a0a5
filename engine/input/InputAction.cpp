/*
 * Turns device controls into action values and started, performed and canceled callbacks. Bindings
 * are parsed when added; Resolve then matches the usable ones that pass the masks to real controls
 * and stores them as entries. Update reads the entries, picks a winning value and passes it
 * through the rules of the action's type. bindings_ and parsed_ run in parallel and must keep the
 * same length and order. Handlers may disable the action, so enabled_ is checked again after
 * callbacks where more work follows.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// A name's position is its part number, which EntryValue uses as an index into its parts array, so
// the order here must match the subtractions there.
constexpr const char* k2DParts[] = {"up", "down", "left", "right"};
constexpr const char* k1DParts[] = {"negative", "positive"};

// "2DVector" or "2DVector(mode=2)": kind 1 with its mode; "1DAxis": kind 2. 0 if unknown.
int ParseComposite(std::string_view text, int* mode, std::string* problem) {
    std::string_view kind = text;
    *mode = 0;
    const size_t open = text.find('(');
    if (open != std::string_view::npos) {
        kind = text.substr(0, open);
        const std::string_view args = text.substr(open);
        // The shortest accepted form, "(mode=2)", has 8 characters. The prefix takes 6 and the
        // closing bracket 1, hence the size minus 7 used for the number below.
        if (args.size() < 8 || args.substr(0, 6) != "(mode=" || args.back() != ')') {
            *problem =
                "has malformed composite parameters \"" + std::string(args) + "\" (expected \"(mode=N)\")";
            return 0;
        }
        const std::string number(args.substr(6, args.size() - 7));
        char* end = nullptr;
        const long value = std::strtol(number.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so checking end rejects text such as
        // "2x" instead of reading it as 2.
        if (number.empty() || *end != '\0' || value < 0 || value > 2) {
            *problem = "has composite mode \"" + number + "\" (expected 0, 1 or 2)";
            return 0;
        }
        *mode = static_cast<int>(value);
    }
    if (kind == "2DVector" || kind == "Dpad") return 1;
    if (kind == "1DAxis" || kind == "Axis") return 2;
    *problem = "names an unknown composite \"" + std::string(kind) + "\" (expected 2DVector or 1DAxis)";
    return 0;
}

// Returns -1 for a name that does not belong to this kind of composite, such as "up" in a 1DAxis.
int PartIndex(int compositeKind, std::string_view name) {
    if (compositeKind == 1) {
        for (int i = 0; i < 4; ++i) {
            if (name == k2DParts[i]) return i;
        }
    } else if (compositeKind == 2) {
        for (int i = 0; i < 2; ++i) {
            if (name == k1DParts[i]) return i;
        }
    }
    return -1;
}

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType,
                         bool initialStateCheck)
    : name_(std::move(name)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      initialStateCheck_(initialStateCheck || type == InputActionType::Value) {}

InputAction::~InputAction() {
    // No callbacks from a destructor: whoever subscribed may be gone already.
    if (enabled_ && system_) system_->UnregisterAction(this);
}

// ---- bindings ------------------------------------------------------------------------------

InputAction::ParsedBinding InputAction::Parse(const InputBinding& binding, const InputBinding* composite,
                                              std::string* problem) {
    // usable becomes true only after the checks for the binding's sort have passed; a failed
    // return leaves the reason in problem, except for a part whose composite is itself bad.
    ParsedBinding parsed;
    if (binding.isComposite) {
        parsed.compositeKind = ParseComposite(binding.path, &parsed.mode, problem);
        parsed.usable = parsed.compositeKind != 0;
        return parsed;
    }
    if (binding.isPartOfComposite) {
        if (!composite) {
            *problem = "is a composite part with no composite before it";
            return parsed;
        }
        int mode = 0;
        std::string ignored;
        // Part names depend on the kind of composite, so its path is parsed again here. Its
        // message is dropped because it describes the composite, not this part.
        const int kind = ParseComposite(composite->path, &mode, &ignored);
        if (kind == 0) {
            problem->clear();  // the composite itself was reported
            return parsed;
        }
        parsed.part = PartIndex(kind, binding.name);
        if (parsed.part < 0) {
            *problem =
                "names an unknown composite part \"" + binding.name + "\"" +
                (kind == 1 ? " (expected up, down, left or right)" : " (expected negative or positive)");
            return parsed;
        }
    }
    std::string error;
    parsed.path = InputControlPath::Parse(binding.path, &error);
    if (!parsed.path) {
        *problem = error;
        return parsed;
    }
    if (!InputLayouts::Validate(*parsed.path, problem)) return parsed;
    parsed.usable = true;
    return parsed;
}

bool InputAction::ValidateBinding(const InputBinding& binding, const InputBinding* composite,
                                  std::string* problem) {
    // Parse writes to problem without a null check, so a caller that wants no message gets a local
    // string instead.
    std::string local;
    return Parse(binding, composite, problem ? problem : &local).usable;
}

const InputBinding* InputAction::CompositeBefore(size_t index) const {
    // Walks back over neighbouring parts to their composite. A plain binding ends the group: in
    // composite, part, plain, part, the last part has no composite. Decrementing inside the test
    // lets the unsigned index reach 0 without wrapping.
    for (size_t i = index; i-- > 0;) {
        if (bindings_[i].isComposite) return &bindings_[i];
        if (!bindings_[i].isPartOfComposite) return nullptr;
    }
    return nullptr;
}

void InputAction::AddBindingRecord(InputBinding binding) {
    bindings_.push_back(std::move(binding));
    std::string problem;
    // A binding that fails still gets a parsed record, which keeps the two vectors aligned. The
    // binding is stored first because CompositeBefore searches from its index.
    parsed_.push_back(Parse(bindings_.back(), CompositeBefore(bindings_.size() - 1), &problem));
    if (!parsed_.back().usable && !problem.empty()) {
        Log::Error("Input: binding \"{}\" of action \"{}\" {}; it is ignored", bindings_.back().path, name_,
                   problem);
    }
    MarkDirty();
}

InputAction& InputAction::AddBinding(std::string path, std::string groups) {
    AddBindingRecord({.path = std::move(path), .groups = std::move(groups)});
    return *this;
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite, std::string name) {
    AddBindingRecord({.name = std::move(name), .path = std::move(composite), .isComposite = true});
    // Hands over the composite's index rather than a pointer, since adding parts can move the
    // vector's storage.
    return CompositeSyntax(*this, bindings_.size() - 1);
}

InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string part, std::string path,
                                                                 std::string groups) {
    InputAction& a = action_;
    // Finds the end of this composite's parts, so a new part joins its group even if other
    // bindings were added since. With the composite at 0, a part at 1 and a plain binding at 2,
    // the new part goes in at 2 and the plain one moves to 3.
    size_t at = index_ + 1;
    while (at < a.bindings_.size() && a.bindings_[at].isPartOfComposite) ++at;
    a.bindings_.insert(a.bindings_.begin() + static_cast<std::ptrdiff_t>(at), {.name = std::move(part),
                                                                               .path = std::move(path),
                                                                               .groups = std::move(groups),
                                                                               .isPartOfComposite = true});
    // A placeholder goes in at the same index first, so later bindings keep their own parsed
    // records.
    a.parsed_.insert(a.parsed_.begin() + static_cast<std::ptrdiff_t>(at), ParsedBinding{});
    std::string problem;
    a.parsed_[at] = Parse(a.bindings_[at], &a.bindings_[index_], &problem);
    if (!a.parsed_[at].usable && !problem.empty()) {
        Log::Error("Input: binding \"{}\" of action \"{}\" {}; it is ignored", a.bindings_[at].path, a.name_,
                   problem);
    }
    a.MarkDirty();
    return *this;
}

// The binding must pass both the map's mask and the asset's. A mask that is unset or empty lets
// every binding through, as does having no map.
bool InputAction::PassesMask(const InputBinding& binding) const {
    if (!map_) return true;
    const std::optional<std::string>& mapMask = map_->bindingMask();
    if (mapMask && !mapMask->empty() && !binding.MatchesMask(*mapMask)) return false;
    if (const InputActionAsset* asset = map_->asset()) {
        const std::optional<std::string>& assetMask = asset->bindingMask();
        if (assetMask && !assetMask->empty() && !binding.MatchesMask(*assetMask)) return false;
    }
    return true;
}

// ---- resolution ----------------------------------------------------------------------------

void InputAction::Resolve(InputSystem& system, Baseline baseline) {
    // Stays null unless the map's asset has a device list of its own.
    const std::vector<InputDevice*>* only = nullptr;
    if (map_ && map_->asset() && map_->asset()->devices()) only = &*map_->asset()->devices();

    entries_.clear();
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        if (b.isPartOfComposite) continue;  // gathered with its composite
        if (b.isComposite) {
            // A composite becomes one entry holding all its parts, so it competes as a single
            // value. A plain binding instead gets one entry for each control its path matches.
            Entry entry;
            entry.binding = i;
            entry.composite = true;
            for (size_t j = i + 1; j < bindings_.size() && bindings_[j].isPartOfComposite; ++j) {
                // Parts are filtered one by one, so a mask can remove some and leave the rest
                // working.
                if (!parsed_[j].usable || !PassesMask(bindings_[j])) continue;
                for (const InputControlRef& c : system.ResolveControls(*parsed_[j].path, only))
                    entry.parts.emplace_back(parsed_[j].part, c);
            }
            // The composite's own record must pass too, and a composite left with no controls gets
            // no entry.
            if (parsed_[i].usable && PassesMask(b) && !entry.parts.empty())
                entries_.push_back(std::move(entry));
            continue;
        }
        if (!parsed_[i].usable || !PassesMask(b)) continue;
        for (const InputControlRef& c : system.ResolveControls(*parsed_[i].path, only)) {
            Entry entry;
            entry.binding = i;
            entry.control = c;
            entries_.push_back(std::move(entry));
        }
    }
    // Sets the value that the next Update compares with to detect a change. Zero makes a control
    // already held count as changed, Current ignores it, and Previous keeps a change that arrived
    // in the same update as the new devices.
    for (Entry& e : entries_) {
        if (baseline == Baseline::Zero)
            e.last = InputValue{};
        else
            e.last = EntryValue(e, baseline == Baseline::Previous, nullptr);
    }
    resolved_ = true;
    resolvedDeviceVersion_ = system.deviceVersion();
}

InputValue InputAction::EntryValue(const Entry& entry, bool previous, InputControlRef* active) const {
    auto read = [previous](const InputControlRef& c) {
        return previous ? c.ReadPreviousValue() : c.ReadValue();
    };
    if (!entry.composite) {
        if (active) *active = entry.control;
        return read(entry.control);
    }
    const ParsedBinding& composite = parsed_[entry.binding];
    float parts[4] = {0, 0, 0, 0};
    // Starting below 0 lets the first part become the active control even when every part is at
    // rest.
    float strongest = -1.0f;
    for (const auto& [part, control] : entry.parts) {
        const float m = read(control).Magnitude();
        // Several controls may feed one part; the strongest counts, so 1 from a key and 0.4 from a
        // stick give 1, not 1.4.
        parts[part] = std::max(parts[part], m);
        if (active && m > strongest) {
            strongest = m;
            *active = control;
        }
    }
    if (composite.compositeKind == 2) return InputValue::Scalar(parts[1] - parts[0]);
    // Mode 2 keeps analog strength, so right at 0.6 with left at 0 gives x = 0.6. The other modes
    // first turn each part into 0 or 1 at the press point.
    if (composite.mode == 2) return InputValue::Vector({parts[3] - parts[2], parts[0] - parts[1]});
    auto digital = [this](float v) { return v >= pressPoint ? 1.0f : 0.0f; };
    Vec2 v{digital(parts[3]) - digital(parts[2]), digital(parts[0]) - digital(parts[1])};
    // In mode 0 up and right together give about (0.71, 0.71), so diagonals are no longer than
    // straight directions; mode 1 leaves (1, 1).
    if (composite.mode == 0) v = v.Normalized();
    return InputValue::Vector(v);
}

// ---- enable / disable ----------------------------------------------------------------------

void InputAction::Enable() {
    if (enabled_) return;
    InputSystem& system = InputSystem::Current();
    system_ = &system;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    // Clears what an earlier enabled period left behind, so the first Update starts from rest.
    value_ = {};
    activeControl_ = {};
    suppressUntilRelease_ = false;
    pressedState_ = false;
    system.RegisterAction(this);
    // With the initial state check, controls already held are compared with zero and can count as
    // changes; without it, their present value is the starting point.
    Resolve(system, initialStateCheck_ ? Baseline::Zero : Baseline::Current);
    if (type_ == InputActionType::Button && !initialStateCheck_) {
        // A button already held when the action is enabled does not count until released.
        for (const Entry& e : entries_) {
            if (EntryValue(e, false, nullptr).Magnitude() >= pressPoint) suppressUntilRelease_ = true;
        }
    }
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Read before the state is cleared below: an action at rest gets no canceled event, and the
    // event needs the control that was active.
    const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    const InputControlRef control = activeControl_;
    enabled_ = false;
    if (system_) system_->UnregisterAction(this);
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    activeControl_ = {};
    entries_.clear();
    resolved_ = false;
    // Fires after the reset, so a handler that queries the action finds it disabled, while the
    // context still carries the saved control.
    if (inProgress) Fire(canceled, InputActionPhase::Canceled, InputValue{}, control);
    system_ = nullptr;
}

// Unlike Disable, this neither unregisters the action nor fires canceled. Clearing enabled_ and
// system_ also stops the destructor from calling the system.
void InputAction::Detach() {
    enabled_ = false;
    system_ = nullptr;
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    activeControl_ = {};
    entries_.clear();
    resolved_ = false;
}

// ---- evaluation ----------------------------------------------------------------------------

uint64_t InputAction::CurrentUpdate() const {
    return system_ ? system_->updateCount() : 0;
}

bool InputAction::IsPressed() const {
    // Compares with the press point itself, so a button eased just below it can read as not
    // pressed while its phase is still Performed.
    return enabled_ && value_.Magnitude() >= pressPoint;
}
bool InputAction::WasPressedThisFrame() const {
    // The update number is stored at the moment of the press, so the answer expires by itself when
    // the count moves on and no flag needs clearing.
    return enabled_ && pressedUpdate_ == CurrentUpdate();
}
bool InputAction::WasReleasedThisFrame() const {
    return enabled_ && releasedUpdate_ == CurrentUpdate();
}
bool InputAction::WasPerformedThisFrame() const {
    return enabled_ && performedUpdate_ == CurrentUpdate();
}

void InputAction::Fire(Callback& signal, InputActionPhase phase, const InputValue& value,
                       InputControlRef control) {
    // Recorded before the check for subscribers, so WasPerformedThisFrame works for code that only
    // polls.
    if (phase == InputActionPhase::Performed) performedUpdate_ = CurrentUpdate();
    if (signal.Empty()) return;
    InputActionContext context{this, phase, value, control, control.Path()};
    signal.Invoke(context);
}

void InputAction::Update(InputSystem& system) {
    if (!enabled_) return;
    // Entries refer to controls of particular devices, so they are rebuilt when the device version
    // changes or a binding change has marked them stale.
    if (!resolved_ || resolvedDeviceVersion_ != system.deviceVersion()) Resolve(system, Baseline::Previous);

    // Button and Value actions follow the most actuated binding; pass-through follows the
    // binding that changed (the most actuated of those, if several did).
    float bestMagnitude = -1.0f, changedMagnitude = -1.0f;
    InputValue best, changed;
    InputControlRef bestControl, changedControl;
    bool anyChanged = false;
    for (Entry& e : entries_) {
        InputControlRef control;
        const InputValue v = EntryValue(e, false, &control);
        const float m = v.Magnitude();
        // The strict comparison gives ties to the earlier entry, so binding order decides between
        // equally pressed controls.
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = v;
            bestControl = control;
        }
        if (!(v == e.last) && m > changedMagnitude) {
            changedMagnitude = m;
            changed = v;
            changedControl = control;
            anyChanged = true;
        }
        // Updated even while paused, so a change made during interface focus is not reported late
        // by a pass-through action.
        e.last = v;
    }
    // With no entries the magnitude would stay at -1; 0 means at rest.
    if (bestMagnitude < 0.0f) bestMagnitude = 0.0f;
    const bool paused = map_ && map_->pausedWhileInterfaceHasFocus && system.InterfaceHasFocus();
    // Keeps the real strength before the pause replaces it with 0; it is needed further down to
    // tell whether something is still held.
    const float heldMagnitude = bestMagnitude;
    // Feeding in 0 lets a button or value action that is under way cancel through its normal path.
    // A pass-through action gets no event and keeps its last value.
    if (paused) {
        best = {};
        bestControl = {};
        bestMagnitude = 0.0f;
        anyChanged = false;
    }

    const uint64_t now = system.updateCount();
    switch (type_) {
        case InputActionType::Button:
            UpdateButton(bestMagnitude, best, bestControl);
            break;
        case InputActionType::Value:
            UpdateValue(bestMagnitude, best, bestControl);
            break;
        case InputActionType::PassThrough:
            if (anyChanged) {
                value_ = changed;
                activeControl_ = changedControl;
                // A return to zero is also a change: performed fires with the zero value, and the
                // phase goes back to Waiting.
                phase_ = changed.IsZero() ? InputActionPhase::Waiting : InputActionPhase::Performed;
                Fire(performed, InputActionPhase::Performed, changed, changedControl);
            }
            break;
    }
    // A handler may have disabled the action, which has then already cleared its state.
    if (!enabled_) return;
    // Must follow UpdateButton, which clears the flag when it sees the paused value of 0. A button
    // held while the interface has focus then has to be released before it can press again.
    if (paused && type_ != InputActionType::PassThrough && heldMagnitude >= pressPoint * kReleaseFraction)
        suppressUntilRelease_ = true;
    // Presses and releases are found by comparing the value with the last update's, so they work
    // for all three action types, whatever their phases do.
    const bool pressedNow = value_.Magnitude() >= pressPoint;
    if (pressedNow && !pressedState_) pressedUpdate_ = now;
    if (!pressedNow && pressedState_) releasedUpdate_ = now;
    pressedState_ = pressedNow;
}

void InputAction::UpdateButton(float actuation, const InputValue& value, InputControlRef control) {
    // A performed button ends only below this level, which is a fraction of the press point,
    // rather than as soon as it slips under the press point.
    const float release = pressPoint * kReleaseFraction;
    value_ = value;
    activeControl_ = control;
    if (suppressUntilRelease_) {
        // Returning here leaves the phase alone and fires nothing. Once the control falls below
        // the release level, the flag is dropped and this same update is handled normally.
        if (actuation >= release) {
            value_ = {};  // held since before the action was enabled: not a press
            return;
        }
        suppressUntilRelease_ = false;
    }
    switch (phase_) {
        case InputActionPhase::Waiting:
            // Any actuation above 0 starts the action. With a press point of 0.5, a trigger at 0.2
            // fires only started, while a key going straight to 1 fires started and performed in
            // the same update.
            if (actuation <= 0.0f) break;
            phase_ = InputActionPhase::Started;
            Fire(started, InputActionPhase::Started, value, control);
            // The started handler may have disabled the action, and performing it then would
            // overwrite the Disabled phase.
            if (!enabled_ || actuation < pressPoint) break;
            phase_ = InputActionPhase::Performed;
            Fire(performed, InputActionPhase::Performed, value, control);
            break;
        case InputActionPhase::Started:
            if (actuation >= pressPoint) {
                phase_ = InputActionPhase::Performed;
                Fire(performed, InputActionPhase::Performed, value, control);
            } else if (actuation <= 0.0f) {
                // Let go before reaching the press point: canceled fires without a performed.
                phase_ = InputActionPhase::Waiting;
                Fire(canceled, InputActionPhase::Canceled, value, control);
            }
            break;
        case InputActionPhase::Performed:
            if (actuation >= release) break;
            if (actuation <= 0.0f) {
                phase_ = InputActionPhase::Waiting;
                Fire(canceled, InputActionPhase::Canceled, value, control);
            } else {
                // No event fires for this step, and a later full release still goes through
                // Started to canceled.
                phase_ = InputActionPhase::Started;  // partly released; pressing again performs again
            }
            break;
        default:
            break;
    }
}

void InputAction::UpdateValue(float actuation, const InputValue& value, InputControlRef control) {
    // Saved before value_ is overwritten, as the last branch needs it to tell whether anything
    // changed.
    const InputValue before = value_;
    value_ = value;
    activeControl_ = control;
    if (phase_ == InputActionPhase::Waiting) {
        if (actuation <= 0.0f) return;
        // There is no press point here: the first value above rest fires started and then
        // performed, both with that value.
        phase_ = InputActionPhase::Started;
        Fire(started, InputActionPhase::Started, value, control);
        if (!enabled_) return;
        phase_ = InputActionPhase::Performed;
        Fire(performed, InputActionPhase::Performed, value, control);
        return;
    }
    // Coming back to rest fires canceled. Otherwise performed fires on a changed value alone, so a
    // stick held still stays silent.
    if (actuation <= 0.0f) {
        phase_ = InputActionPhase::Waiting;
        Fire(canceled, InputActionPhase::Canceled, value, control);
    } else if (!(value == before)) {
        phase_ = InputActionPhase::Performed;
        Fire(performed, InputActionPhase::Performed, value, control);
    }
}

}  // namespace engine
