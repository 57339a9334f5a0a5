/*
 * Wraps an input asset and looks up its maps and actions by name once, so later access goes
 * through stored pointers. Construction throws a DataError if a required map, action or control
 * scheme is missing, which lets the accessors dereference without checks. Each action set can
 * forward its performed events to one callback object and remembers the subscription ids to undo
 * that. With a current runtime, the constructor also enables the UI map and gives three of its
 * actions to the UI system; the destructor withdraws them.
 */
#include "game/player/PlayerControlls.h"

#include "engine/app/Runtime.h"
#include "engine/core/DataError.h"
#include "engine/input/InputActionLoader.h"
#include "engine/input/InputActionMap.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace game {
namespace {

InputActionMap& RequireMap(InputActionAsset& asset, const char* name, const std::string& source) {
    InputActionMap* map = asset.FindActionMap(name);
    if (!map) throw DataError(source, "/maps", std::string("the action set \"") + name + "\" is missing");
    return *map;
}

InputAction* RequireAction(InputActionMap& map, const char* name, const std::string& source) {
    InputAction* action = map.FindAction(name);
    if (!action) {
        // The path narrows the error to the map, such as /maps/Gameplay when "Dash" is missing.
        throw DataError(source, "/maps/" + map.name(), std::string("the action \"") + name + "\" is missing");
    }
    return action;
}

// Each id is stored with the action whose event issued it, because it must be returned to that
// same event. Clearing the list makes a second call do nothing.
void Unsubscribe(std::vector<std::pair<InputAction*, int>>& subscriptions) {
    for (auto& [action, id] : subscriptions) action->performed.Unsubscribe(id);
    subscriptions.clear();
}

}  // namespace

std::unique_ptr<PlayerControlls> PlayerControlls::Load(const std::string& dataDir) {
    // The relative path starts with a slash, so a dataDir of "data" gives
    // "data/input/PlayerControlls.json".
    const std::string path = dataDir + kRelativePath;
    return std::make_unique<PlayerControlls>(InputActionLoader::FromFile(path), path);
}

PlayerControlls::PlayerControlls(std::unique_ptr<InputActionAsset> asset, const std::string& source)
    : asset_(std::move(asset)), source_(source) {
    if (!asset_) throw DataError(source, "", "no input definition");
    InputActionMap& gameplay = RequireMap(*asset_, "Gameplay", source);
    gameplay_.map_ = &gameplay;
    // Typing a name or pressing a panel's control with the south button does not also play.
    gameplay.pausedWhileInterfaceHasFocus = true;
    gameplay_.melee_ = RequireAction(gameplay, "MeleeAttack", source);
    gameplay_.range_ = RequireAction(gameplay, "RangeAttack", source);
    gameplay_.dash_ = RequireAction(gameplay, "Dash", source);
    gameplay_.eat_ = RequireAction(gameplay, "EatFood", source);
    gameplay_.drink_ = RequireAction(gameplay, "DrinkPotion", source);
    gameplay_.inventory_ = RequireAction(gameplay, "OpenInventory", source);
    gameplay_.fish_ = RequireAction(gameplay, "Fish", source);

    InputActionMap& ui = RequireMap(*asset_, "UI", source);
    ui_.map_ = &ui;
    // The order must match the indices in the UIActions accessors and the handlers array in
    // UIActions::SetCallbacks: "Cancel" is index 2 in all three.
    const char* names[] = {"Navigate",
                           "Submit",
                           "Cancel",
                           "Point",
                           "Click",
                           "ScrollWheel",
                           "MiddleClick",
                           "RightClick",
                           "TrackedDevicePosition",
                           "TrackedDeviceOrientation"};
    for (int i = 0; i < 10; ++i) ui_.actions_[i] = RequireAction(ui, names[i], source);
    for (const char* scheme : {"Gamepad", "Joystick", "Keyboard&Mouse", "Touch", "XR"}) {
        if (!asset_->FindControlScheme(scheme)) {
            throw DataError(source, "/controlSchemes",
                            std::string("the control scheme \"") + scheme + "\" is missing");
        }
    }
    // The "UI" set drives the interface's navigation: the d-pad, stick and keys step between a
    // panel's controls, Submit presses and Cancel closes.
    if (Runtime::HasCurrent()) {
        // The UI system is given pointers only after every check above has passed. A constructor
        // that throws does not run its destructor, so pointers handed over earlier would outlive
        // the asset.
        ui.Enable();
        Runtime::Current().System<UISystem>().SetNavigationActions(
            {&ui_.Navigate(), &ui_.Submit(), &ui_.Cancel()});
    }
}

PlayerControlls::~PlayerControlls() {
    if (Runtime::HasCurrent()) {
        if (UISystem* interface = Runtime::Current().FindSystem<UISystem>();
            interface && interface->GetNavigationActions().navigate == &ui_.Navigate())
            interface->SetNavigationActions({});
    }
    // The destructor body runs before the members are destroyed, so the actions still exist while
    // their handlers are removed.
    gameplay_.SetCallbacks(nullptr);
    ui_.SetCallbacks(nullptr);
}

const InputControlScheme& PlayerControlls::Scheme(std::string_view name) const {
    return *asset_->FindControlScheme(name);  // checked in the constructor
}

// ---- Gameplay ------------------------------------------------------------------------------

void PlayerControlls::GameplayActions::Enable() const {
    map_->Enable();
}
void PlayerControlls::GameplayActions::Disable() const {
    map_->Disable();
}
bool PlayerControlls::GameplayActions::enabled() const {
    return map_->enabled();
}

void PlayerControlls::GameplayActions::SetCallbacks(IGameplayActions* instance) {
    // Removing the old handlers first means that passing the same instance twice does not double
    // its calls.
    Unsubscribe(subscriptions_);
    callbacks_ = instance;
    if (!instance) return;
    using Handler = void (IGameplayActions::*)(const InputActionContext&);
    // Pairing each action with a member function pointer lets one loop wire them all, and the
    // virtual call still reaches the override in the instance.
    const std::pair<InputAction*, Handler> wiring[] = {
        {melee_, &IGameplayActions::OnMeleeAttack}, {range_, &IGameplayActions::OnRangeAttack},
        {dash_, &IGameplayActions::OnDash},         {eat_, &IGameplayActions::OnEatFood},
        {drink_, &IGameplayActions::OnDrinkPotion}, {fish_, &IGameplayActions::OnFish},
    };
    for (const auto& [action, handler] : wiring) {
        int id = action->performed.Subscribe(
            [instance, handler](const InputActionContext& context) { (instance->*handler)(context); });
        subscriptions_.emplace_back(action, id);
    }
}

// ---- UI ------------------------------------------------------------------------------------

void PlayerControlls::UIActions::Enable() const {
    map_->Enable();
}
void PlayerControlls::UIActions::Disable() const {
    map_->Disable();
}
bool PlayerControlls::UIActions::enabled() const {
    return map_->enabled();
}

void PlayerControlls::UIActions::SetCallbacks(IUIActions* instance) {
    Unsubscribe(subscriptions_);
    callbacks_ = instance;
    if (!instance) return;
    using Handler = void (IUIActions::*)(const InputActionContext&);
    // The loop pairs handlers and actions by index: entry 4, OnClick, is subscribed to
    // actions_[4], which is Click.
    const Handler handlers[10] = {
        &IUIActions::OnNavigate,
        &IUIActions::OnSubmit,
        &IUIActions::OnCancel,
        &IUIActions::OnPoint,
        &IUIActions::OnClick,
        &IUIActions::OnScrollWheel,
        &IUIActions::OnMiddleClick,
        &IUIActions::OnRightClick,
        &IUIActions::OnTrackedDevicePosition,
        &IUIActions::OnTrackedDeviceOrientation,
    };
    for (int i = 0; i < 10; ++i) {
        Handler handler = handlers[i];
        int id = actions_[i]->performed.Subscribe(
            [instance, handler](const InputActionContext& context) { (instance->*handler)(context); });
        subscriptions_.emplace_back(actions_[i], id);
    }
}

}  // namespace game
