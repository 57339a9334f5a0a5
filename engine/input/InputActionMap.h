#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionAsset;

/// A named set of actions enabled and disabled together ("Gameplay", "UI"). Owns its actions.
class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    /// The asset that owns this map, or nullptr for a standalone map.
    InputActionAsset* asset() const { return asset_; }

    /// Adds an action; the reference stays valid as long as the map. A duplicate name is logged
    /// and returns the existing action.
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button,
                           std::string expectedControlType = "", bool initialStateCheck = false);
    /// The action with this name (exact), or nullptr.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    /// Enables every action of the map (in the current runtime's input system).
    void Enable();
    /// Disables every action; actions in progress get their canceled callbacks.
    void Disable();
    /// True if any action of the map is enabled.
    bool enabled() const;

    /// Only bindings without groups or sharing one of these ';'-separated groups take part;
    /// nothing (or an empty string) lifts the mask. Applies together with the asset's mask.
    void SetBindingMask(std::optional<std::string> groups);
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }

    /// The game's own actions: while the interface has the input focus (InputSystem::
    /// InterfaceHasFocus: typing, or stepping through a panel) they see no input, so typing a
    /// name or pressing a panel's control does not also play. A button held when the focus ends
    /// counts only after it is released and pressed again.
    bool pausedWhileInterfaceHasFocus = false;

private:
    friend class InputActionAsset;
    void MarkDirty();

    std::string name_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::optional<std::string> bindingMask_;
};

}  // namespace engine
