#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace game {

/// The game's input definition "PlayerControlls" (data/input/PlayerControlls.json) and a thin
/// wrapper around the asset built from it: the action sets "Gameplay" and "UI" with an
/// accessor per action, their callback interfaces, and the five control schemes.
///
/// The wrapper owns the asset. Actions are evaluated by the current runtime's input system
/// while enabled, and their callbacks run inside its update at the start of a frame.
class PlayerControlls {
public:
    /// The definition's file below the data folder.
    static constexpr const char* kRelativePath = "/input/PlayerControlls.json";

    /// Reads the definition; throws engine::DataError naming the file when it is missing or wrong.
    static std::unique_ptr<PlayerControlls> Load(const std::string& dataDir);
    /// Wraps an asset read elsewhere; it must have the maps "Gameplay" and "UI" with every
    /// action below (throws engine::DataError naming `source` otherwise).
    PlayerControlls(std::unique_ptr<engine::InputActionAsset> asset, const std::string& source);
    ~PlayerControlls();
    PlayerControlls(const PlayerControlls&) = delete;
    PlayerControlls& operator=(const PlayerControlls&) = delete;

    /// What the gameplay actions call when performed.
    class IGameplayActions {
    public:
        virtual ~IGameplayActions() = default;
        virtual void OnMeleeAttack(const engine::InputActionContext& context) = 0;
        virtual void OnRangeAttack(const engine::InputActionContext& context) = 0;
        virtual void OnDash(const engine::InputActionContext& context) = 0;
        virtual void OnEatFood(const engine::InputActionContext& context) = 0;
        virtual void OnDrinkPotion(const engine::InputActionContext& context) = 0;
        /// Casts at a fishing spot.
        virtual void OnFish(const engine::InputActionContext&) {}
    };

    /// What the interface actions call (no game code subscribes: the interface toolkit reads
    /// the pointer itself; the interface is here for completeness of the definition).
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const engine::InputActionContext&) {}
        virtual void OnSubmit(const engine::InputActionContext&) {}
        virtual void OnCancel(const engine::InputActionContext&) {}
        virtual void OnPoint(const engine::InputActionContext&) {}
        virtual void OnClick(const engine::InputActionContext&) {}
        virtual void OnScrollWheel(const engine::InputActionContext&) {}
        virtual void OnMiddleClick(const engine::InputActionContext&) {}
        virtual void OnRightClick(const engine::InputActionContext&) {}
        virtual void OnTrackedDevicePosition(const engine::InputActionContext&) {}
        virtual void OnTrackedDeviceOrientation(const engine::InputActionContext&) {}
    };

    /// One action set: its actions, enable/disable and the callback interface.
    class GameplayActions {
    public:
        engine::InputAction& MeleeAttack() const { return *melee_; }
        engine::InputAction& RangeAttack() const { return *range_; }
        engine::InputAction& Dash() const { return *dash_; }
        engine::InputAction& EatFood() const { return *eat_; }
        engine::InputAction& DrinkPotion() const { return *drink_; }
        /// Casts at a fishing spot (the gamepad's left trigger; the right one lifts the hook).
        engine::InputAction& Fish() const { return *fish_; }
        /// Opens or closes the inventory panel (the gamepad's north and select buttons; the I
        /// key is polled by the inventory itself). Not part of IGameplayActions: the inventory
        /// reads it each frame.
        engine::InputAction& OpenInventory() const { return *inventory_; }
        engine::InputActionMap& Get() const { return *map_; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        /// Subscribes `instance` to the performed events of the six actions, replacing the
        /// interface subscribed before (nullptr only removes it). The instance must outlive
        /// its subscription.
        void SetCallbacks(IGameplayActions* instance);

    private:
        friend class PlayerControlls;
        engine::InputActionMap* map_ = nullptr;
        engine::InputAction *melee_ = nullptr, *range_ = nullptr, *dash_ = nullptr, *eat_ = nullptr,
                            *drink_ = nullptr, *inventory_ = nullptr, *fish_ = nullptr;
        IGameplayActions* callbacks_ = nullptr;
        std::vector<std::pair<engine::InputAction*, int>> subscriptions_;
    };

    class UIActions {
    public:
        engine::InputAction& Navigate() const { return *actions_[0]; }
        engine::InputAction& Submit() const { return *actions_[1]; }
        engine::InputAction& Cancel() const { return *actions_[2]; }
        engine::InputAction& Point() const { return *actions_[3]; }
        engine::InputAction& Click() const { return *actions_[4]; }
        engine::InputAction& ScrollWheel() const { return *actions_[5]; }
        engine::InputAction& MiddleClick() const { return *actions_[6]; }
        engine::InputAction& RightClick() const { return *actions_[7]; }
        engine::InputAction& TrackedDevicePosition() const { return *actions_[8]; }
        engine::InputAction& TrackedDeviceOrientation() const { return *actions_[9]; }
        engine::InputActionMap& Get() const { return *map_; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        /// As GameplayActions::SetCallbacks, for every callback of the interface.
        void SetCallbacks(IUIActions* instance);

    private:
        friend class PlayerControlls;
        engine::InputActionMap* map_ = nullptr;
        engine::InputAction* actions_[10] = {};
        IUIActions* callbacks_ = nullptr;
        std::vector<std::pair<engine::InputAction*, int>> subscriptions_;
    };

    GameplayActions& Gameplay() { return gameplay_; }
    UIActions& UI() { return ui_; }

    const engine::InputControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const engine::InputControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    const engine::InputControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const engine::InputControlScheme& TouchScheme() const { return Scheme("Touch"); }
    const engine::InputControlScheme& XRScheme() const { return Scheme("XR"); }

    engine::InputActionAsset& asset() { return *asset_; }
    const std::optional<std::string>& bindingMask() const { return asset_->bindingMask(); }
    void SetBindingMask(std::optional<std::string> groups) { asset_->SetBindingMask(std::move(groups)); }
    const std::optional<std::vector<engine::InputDevice*>>& devices() const { return asset_->devices(); }
    void SetDevices(std::optional<std::vector<engine::InputDevice*>> devices) {
        asset_->SetDevices(std::move(devices));
    }
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }
    engine::InputAction* FindAction(std::string_view nameOrPath) const { return asset_->FindAction(nameOrPath); }

private:
    const engine::InputControlScheme& Scheme(std::string_view name) const;

    std::unique_ptr<engine::InputActionAsset> asset_;
    std::string source_;
    GameplayActions gameplay_;
    UIActions ui_;
};

}  // namespace game
