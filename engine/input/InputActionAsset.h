#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

class InputDevice;

/// A whole input definition: action maps, control schemes, and the asset-wide binding mask and
/// device list. Built in code or read with InputActionLoader. Owns its maps.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = "", int version = 1);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    /// The definition's format version.
    int version() const { return version_; }

    /// Adds a map; a duplicate name is logged and returns the existing map.
    InputActionMap& AddActionMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    /// Finds "Map/Action", or an action by name in any map (the first found).
    InputAction* FindAction(std::string_view nameOrPath) const;

    void AddControlScheme(InputControlScheme scheme);
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();
    /// True if any action of any map is enabled.
    bool enabled() const;

    /// See InputActionMap::SetBindingMask; applies to every map.
    void SetBindingMask(std::optional<std::string> groups);
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }
    /// Restricts bindings to these devices; nothing lifts the restriction. The devices must
    /// belong to the input system the actions are enabled in.
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);
    const std::optional<std::vector<InputDevice*>>& devices() const { return devices_; }

private:
    void MarkDirty();

    std::string name_;
    int version_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<InputDevice*>> devices_;
};

}  // namespace engine
