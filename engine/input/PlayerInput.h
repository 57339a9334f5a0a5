#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSignal.h"
#include "engine/scene/Component.h"

namespace engine {

class InputDevice;
class InputSystem;

/// A player's input on a scene object: an action asset and the control scheme in use. While
/// enabled it watches every input update; when a device the current scheme does not support is
/// used (a key, a mouse move, a gamepad button or stick, a touch), it switches to the first
/// scheme that requires that device's layout, masks the asset's bindings to the scheme's group,
/// and raises `controlsChanged`, once per change. Schemes come from the asset, or
/// InputControlScheme::Defaults() when it has none (keyboard/mouse -> "Keyboard&Mouse", gamepad ->
/// "Gamepad", touch -> "Touch", joystick -> "Joystick"). The switch happens before the update's
/// actions run, so the input that caused it already reaches its bindings.
class PlayerInput : public Component {
public:
    PlayerInput();
    ~PlayerInput() override;

    /// Takes ownership of the player's actions (may be nullptr).
    void SetActions(std::unique_ptr<InputActionAsset> actions);
    InputActionAsset* actions() const { return actions_.get(); }

    /// The scheme in use ("Keyboard&Mouse", "Gamepad"...), empty until one is chosen.
    const std::string& CurrentControlScheme() const { return currentScheme_; }
    /// Sets the scheme by name; raises controlsChanged if it differs. Returns false for a name
    /// the asset (or the default list) does not have.
    bool SwitchCurrentControlScheme(const std::string& scheme);
    /// The schemes this player chooses from.
    const std::vector<InputControlScheme>& ControlSchemes() const;

    /// Pairs a device with this player (the software mouse of a gamepad cursor). Paired devices
    /// never cause a scheme switch.
    void PairDevice(InputDevice& device);
    void UnpairDevice(InputDevice& device);
    const std::vector<InputDevice*>& pairedDevices() const { return paired_; }

    /// Scheme set on enable, without raising controlsChanged (empty: wait for the first use).
    std::string defaultControlScheme;
    /// Map enabled on enable (empty: the owner enables maps itself). Disabling the component
    /// disables every action of its asset.
    std::string defaultActionMap;
    /// Follow the devices the player uses (true), or keep the scheme until told otherwise.
    bool autoSwitch = true;

    /// Raised after the current control scheme changed.
    InputSignal<PlayerInput&> controlsChanged;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputSystem;
    void OnInputUpdate(InputSystem& system);
    void ApplyScheme(const InputControlScheme* scheme);

    std::unique_ptr<InputActionAsset> actions_;
    std::string currentScheme_;
    std::vector<InputDevice*> paired_;
    InputSystem* system_ = nullptr;
    std::vector<InputControlScheme> defaults_;
};

}  // namespace engine
