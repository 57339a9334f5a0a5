#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionContext.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSignal.h"

namespace engine {

class InputActionMap;
class InputSystem;

/// Button: fires performed once per press (at the press point) and canceled on release.
/// Value: a continuous value from the most actuated binding; performed on each change.
/// PassThrough: no press logic; performed whenever any bound control changes, with that
/// control's value.
enum class InputActionType { Button, Value, PassThrough };

/// A named input of the game ("MeleeAttack", "Navigate") bound to control paths. While enabled
/// it is evaluated at every input update (InputSystem::BeginFrame), after the devices' state is
/// read, and its callbacks run there. Do not destroy an action from inside its own callback.
class InputAction {
public:
    using Callback = InputSignal<const InputActionContext&>;

    /// A standalone action; actions of a map are made with InputActionMap::AddAction.
    explicit InputAction(std::string name, InputActionType type = InputActionType::Button,
                         std::string expectedControlType = "", bool initialStateCheck = false);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    /// Adds parts to a composite binding, right after its earlier parts.
    class CompositeSyntax {
    public:
        /// `part` is "up", "down", "left", "right" (2DVector) or "negative", "positive" (1DAxis).
        CompositeSyntax& With(std::string part, std::string path, std::string groups = "");

    private:
        friend class InputAction;
        CompositeSyntax(InputAction& action, size_t index) : action_(action), index_(index) {}
        InputAction& action_;
        size_t index_;
    };

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    /// The control type the action expects, as data names it ("Button", "Vector2"...); may be empty.
    const std::string& expectedControlType() const { return expectedControlType_; }
    /// When set, a control already actuated when the action is enabled acts at the next update;
    /// otherwise a held button must be released and pressed again. Value actions always check.
    bool initialStateCheck() const { return initialStateCheck_; }
    InputActionMap* actionMap() const { return map_; }
    /// The press point for Button actions and IsPressed (default 0.5).
    float pressPoint = kDefaultPressPoint;

    /// Adds a binding to a control path. A malformed or unknown path is logged (naming it) and
    /// the binding stays inert.
    InputAction& AddBinding(std::string path, std::string groups = "");
    /// Adds a composite: "2DVector" (optionally "2DVector(mode=0|1|2)": digital normalised,
    /// digital, analog; default 0) or "1DAxis". Add its parts with With().
    CompositeSyntax AddCompositeBinding(std::string composite, std::string name = "");
    /// Appends a binding record as data defines it (composites, then their parts).
    void AddBindingRecord(InputBinding binding);
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    /// Checks a binding record: path syntax, layout and control, composite kind, and for a part
    /// (`composite` is then the composite it belongs to) its name. Returns true if usable;
    /// otherwise sets `problem`.
    static bool ValidateBinding(const InputBinding& binding, const InputBinding* composite,
                                std::string* problem);

    /// Starts evaluating the action in the current runtime's input system.
    void Enable();
    /// Stops evaluating; an action in progress gets a canceled callback first.
    void Disable();
    bool enabled() const { return enabled_; }

    Callback started;
    Callback performed;
    Callback canceled;

    InputActionPhase phase() const { return phase_; }
    /// The current value as float, bool, Vec2, Vec3 or InputValue (zero while disabled).
    template <typename T>
    T ReadValue() const {
        return ConvertInputValue<T>(value_);
    }
    /// Actuated at least to the press point, as of the latest update.
    bool IsPressed() const;
    /// Reached the press point in the latest update.
    bool WasPressedThisFrame() const;
    /// Fell below the release point in the latest update.
    bool WasReleasedThisFrame() const;
    /// Performed in the latest update.
    bool WasPerformedThisFrame() const;
    /// The control that last drove the action (may be empty).
    InputControlRef activeControl() const { return activeControl_; }

private:
    friend class InputActionMap;
    friend class InputSystem;

    enum class Baseline { Zero, Previous, Current };
    struct ParsedBinding {
        bool usable = false;
        std::optional<InputControlPath> path;  // plain bindings and parts
        int compositeKind = 0;                 // composites: 1 = 2DVector, 2 = 1DAxis
        int mode = 0;                          // 2DVector: 0 digital normalised, 1 digital, 2 analog
        int part = -1;                         // parts: index within the composite
    };
    struct Entry {
        size_t binding = 0;
        bool composite = false;
        InputControlRef control;
        std::vector<std::pair<int, InputControlRef>> parts;
        InputValue last;
    };

    static ParsedBinding Parse(const InputBinding& binding, const InputBinding* composite,
                               std::string* problem);
    void Reparse();
    const InputBinding* CompositeBefore(size_t index) const;
    bool PassesMask(const InputBinding& binding) const;
    void Resolve(InputSystem& system, Baseline baseline);
    InputValue EntryValue(const Entry& entry, bool previous, InputControlRef* active) const;
    void Update(InputSystem& system);
    void UpdateButton(float actuation, const InputValue& value, InputControlRef control);
    void UpdateValue(float actuation, const InputValue& value, InputControlRef control);
    void Fire(Callback& signal, InputActionPhase phase, const InputValue& value, InputControlRef control);
    void MarkDirty() { resolved_ = false; }
    void Detach();  // the input system is going away
    uint64_t CurrentUpdate() const;

    std::string name_;
    InputActionType type_;
    std::string expectedControlType_;
    bool initialStateCheck_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    std::vector<ParsedBinding> parsed_;

    InputSystem* system_ = nullptr;
    bool enabled_ = false;
    bool resolved_ = false;
    uint64_t resolvedDeviceVersion_ = 0;
    std::vector<Entry> entries_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    InputValue value_;
    InputControlRef activeControl_;
    bool suppressUntilRelease_ = false;
    bool pressedState_ = false;
    uint64_t pressedUpdate_ = 0;
    uint64_t releasedUpdate_ = 0;
    uint64_t performedUpdate_ = 0;
};

}  // namespace engine
