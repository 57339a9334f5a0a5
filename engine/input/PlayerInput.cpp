/*
 * Ties an action asset to a control scheme and follows the device the player uses. Enabling
 * registers with the input system, which then drives OnInputUpdate; disabling or destroying
 * unregisters. The current scheme's name is the shared state: enabling, an explicit switch and an
 * automatic switch all set it, then mask the asset's bindings through ApplyScheme. The two kinds
 * of switch also raise controlsChanged, but enabling does not.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PlayerInput::PlayerInput() : defaults_(InputControlScheme::Defaults()) {}

PlayerInput::~PlayerInput() {
    // Covers destruction while still enabled; OnDisable clears system_, so a disabled player is
    // not unregistered twice.
    if (system_) system_->UnregisterPlayerInput(this);
}

void PlayerInput::SetActions(std::unique_ptr<InputActionAsset> actions) {
    actions_ = std::move(actions);
    // The scheme outlives a change of asset, so the new asset needs its mask set here.
    // controlsChanged is not raised, since the scheme stays the same.
    if (actions_ && !currentScheme_.empty()) {
        for (const InputControlScheme& s : ControlSchemes()) {
            if (s.name == currentScheme_) ApplyScheme(&s);
        }
    }
}

const std::vector<InputControlScheme>& PlayerInput::ControlSchemes() const {
    if (actions_ && !actions_->controlSchemes().empty()) return actions_->controlSchemes();
    return defaults_;
}

void PlayerInput::ApplyScheme(const InputControlScheme* scheme) {
    // Only an asset that defines schemes has bindings grouped by them.
    if (!actions_ || actions_->controlSchemes().empty()) return;
    // A null scheme clears the mask, which leaves the bindings of all groups active.
    actions_->SetBindingMask(scheme ? std::optional<std::string>(scheme->group()) : std::nullopt);
}

bool PlayerInput::SwitchCurrentControlScheme(const std::string& name) {
    for (const InputControlScheme& s : ControlSchemes()) {
        if (s.name != name) continue;
        // Already in use: succeeds without touching the mask or raising the signal.
        if (currentScheme_ == name) return true;
        currentScheme_ = name;
        // The mask is set before the signal so that listeners see the new scheme's bindings in
        // force.
        ApplyScheme(&s);
        controlsChanged.Invoke(*this);
        return true;
    }
    Log::Error("Input: player input on \"{}\" has no control scheme \"{}\"", sceneObject().Name(), name);
    return false;
}

void PlayerInput::PairDevice(InputDevice& device) {
    // Pairing twice keeps one entry. The list holds plain pointers and does not own the devices.
    if (std::find(paired_.begin(), paired_.end(), &device) == paired_.end()) paired_.push_back(&device);
}

void PlayerInput::UnpairDevice(InputDevice& device) {
    std::erase(paired_, &device);
}

void PlayerInput::OnEnable() {
    system_ = &InputSystem::Current();
    system_->RegisterPlayerInput(this);
    // Applies only while no scheme is chosen, so disabling and enabling again keeps the scheme the
    // player had switched to.
    if (!defaultControlScheme.empty() && currentScheme_.empty()) {
        for (const InputControlScheme& s : ControlSchemes()) {
            if (s.name != defaultControlScheme) continue;
            currentScheme_ = s.name;
            ApplyScheme(&s);
        }
        if (currentScheme_.empty()) {
            Log::Error("Input: player input on \"{}\" has no control scheme \"{}\"", sceneObject().Name(),
                       defaultControlScheme);
        }
    }
    if (!defaultActionMap.empty() && actions_) {
        if (InputActionMap* map = actions_->FindActionMap(defaultActionMap))
            map->Enable();
        else
            Log::Error("Input: player input on \"{}\" has no action map \"{}\"", sceneObject().Name(),
                       defaultActionMap);
    }
}

void PlayerInput::OnDisable() {
    if (actions_) actions_->Disable();
    if (system_) system_->UnregisterPlayerInput(this);
    system_ = nullptr;
}

void PlayerInput::OnInputUpdate(InputSystem& system) {
    if (!autoSwitch) return;
    // The last device used this update decides; devices no scheme requires are passed over.
    const std::vector<InputDevice*>& used = system.DevicesUsedThisFrame();
    for (auto it = used.rbegin(); it != used.rend(); ++it) {
        InputDevice* device = *it;
        // A gamepad cursor moves its software mouse; without this test that motion would switch
        // the player away from the gamepad.
        if (std::find(paired_.begin(), paired_.end(), device) != paired_.end()) continue;
        const std::vector<InputControlScheme>& schemes = ControlSchemes();
        const InputControlScheme* current = nullptr;
        for (const InputControlScheme& s : schemes) {
            if (s.name == currentScheme_) current = &s;
        }
        // The newest unpaired device settles it. If a gamepad and then the mouse were used under
        // "Keyboard&Mouse", the mouse is supported and the gamepad is not considered.
        if (current && current->Supports(device->layout())) return;
        for (const InputControlScheme& s : schemes) {
            if (!s.Requires(device->layout())) continue;
            currentScheme_ = s.name;
            ApplyScheme(&s);
            controlsChanged.Invoke(*this);
            // Leaves right after the signal: a listener may replace the asset, and `schemes` may
            // refer to a list inside it.
            return;
        }
    }
}

}  // namespace engine
