/*
 * Follows how PlayerInput chooses its control scheme from the devices in use. The fixture builds a
 * scene with one player and appends the scheme name to a list each time controlsChanged is raised.
 * Tests inject device input, step the runtime and compare the whole list, so an extra switch fails
 * as surely as one that never came. One test also gives the player an action asset, whose binding
 * mask has to follow the scheme.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/input/InputTestLog.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PlayerInputSchemes : public ::testing::Test {
protected:
    PlayerInputSchemes() {
        Scene& scene = runtime.Scenes().LoadSceneNow("Test");
        player = &scene.CreateObject("Player").AddComponent<PlayerInput>();
        player->controlsChanged.Subscribe(
            [this](PlayerInput& p) { changes.push_back(p.CurrentControlScheme()); });
    }
    // Must stay declared before input: members are initialized in this order, and Current() has to
    // find this runtime's InputSystem.
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    PlayerInput* player = nullptr;
    std::vector<std::string> changes;
};

TEST_F(PlayerInputSchemes, SwitchesToTheSchemeOfTheDeviceUsedAndRaisesOncePerChange) {
    // There is no scheme until a device is used.
    EXPECT_EQ(player->CurrentControlScheme(), "");
    input.InjectKey(Key::W, true);
    // Holding W for a while and then moving the mouse gives a single entry, because both devices
    // belong to the same scheme.
    runtime.StepSeconds(0.2f);
    input.InjectMouseMove({5, 5});
    runtime.Step(kFrame);
    EXPECT_EQ(changes, (std::vector<std::string>{"Keyboard&Mouse"}));

    input.InjectGamepadButton(1, GamepadButton::South, true);
    runtime.Step(kFrame);
    // The stick belongs to the scheme that is already active, so the list below has only one
    // "Gamepad" here.
    input.InjectGamepadAxis(1, GamepadAxis::LeftX, 0.9f);
    runtime.Step(kFrame);
    EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");

    input.InjectTouch(1, {10, 10}, true);
    runtime.Step(kFrame);
    input.InjectJoystickButton(3, 0, true);
    runtime.Step(kFrame);
    input.InjectMouseButton(MouseButton::Left, true);
    runtime.Step(kFrame);
    // Keyboard&Mouse appears a second time because only a change to the current scheme is
    // suppressed, not a return to an earlier one.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "Keyboard&Mouse"}));
}

TEST_F(PlayerInputSchemes, StickDriftAndTheSoftwareMouseDoNotSwitch) {
    input.InjectKey(Key::A, true);
    runtime.Step(kFrame);
    input.InjectGamepadAxis(1, GamepadAxis::LeftY, 0.1f);  // a resting stick that drifts
    runtime.Step(kFrame);
    // Moving and clicking the software mouse under the keyboard scheme must not count as using a
    // device of another scheme.
    Mouse& cursor = input.AddVirtualMouse();
    cursor.WritePosition({100, 100});
    cursor.WriteButton(MouseButton::Left, true);
    runtime.Step(kFrame);
    EXPECT_EQ(changes, (std::vector<std::string>{"Keyboard&Mouse"}));

    // Under the gamepad scheme the software mouse is one of its own devices.
    input.InjectGamepadButton(1, GamepadButton::East, true);
    runtime.Step(kFrame);
    cursor.WritePosition({140, 100});
    runtime.Step(kFrame);
    EXPECT_EQ(changes, (std::vector<std::string>{"Keyboard&Mouse", "Gamepad"}));
}

TEST_F(PlayerInputSchemes, PairedDevicesNeverSwitch) {
    Gamepad& pad = input.ConnectGamepad(2);
    // Pairing a device by hand turns automatic switching off: even a press on the paired pad
    // itself raises nothing.
    player->PairDevice(pad);
    input.InjectGamepadButton(2, GamepadButton::North, true);
    runtime.Step(kFrame);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PlayerInputSchemes, TheLastDeviceOfTheFrameDecides) {
    input.InjectKey(Key::D, true);
    input.InjectGamepadButton(1, GamepadButton::South, true);
    runtime.Step(kFrame);
    // The keyboard came first in the frame, but only the final choice is raised, so listeners
    // never see Keyboard&Mouse in between.
    EXPECT_EQ(changes, (std::vector<std::string>{"Gamepad"}));
}

TEST_F(PlayerInputSchemes, SchemeMasksTheAssetSoTheSwitchingInputStillActs) {
    auto asset = std::make_unique<InputActionAsset>("Controls");
    // The reference stays valid after the asset is moved into the player, since moving a
    // unique_ptr hands over ownership and leaves the object in place.
    InputAction& submit = asset->AddActionMap("UI").AddAction("Submit");
    // Each binding carries the name of a scheme as its group. The asset's mask is set to the
    // current scheme's name and lets only the matching bindings act.
    submit.AddBinding("<Keyboard>/enter", "Keyboard&Mouse").AddBinding("<Gamepad>/buttonSouth", "Gamepad");
    asset->AddControlScheme({"Keyboard&Mouse", "", {{"Keyboard", false}, {"Mouse", false}}});
    asset->AddControlScheme({"Gamepad", "", {{"Gamepad", false}, {"VirtualMouse", true}}});
    int performed = 0;
    submit.performed.Subscribe([&](const InputActionContext&) { ++performed; });
    player->SetActions(std::move(asset));
    // Goes through the player because the local asset pointer is empty after the move.
    player->actions()->Enable();

    input.InjectKey(Key::Return, true);
    runtime.Step(kFrame);
    EXPECT_EQ(player->actions()->bindingMask(), std::optional<std::string>("Keyboard&Mouse"));
    // Releases the action first, so the pad press that follows counts as a second press and brings
    // performed to 2.
    input.InjectKey(Key::Return, false);
    runtime.Step(kFrame);
    // The pad press switches the scheme before actions run, so it is not masked off.
    input.InjectGamepadButton(1, GamepadButton::South, true);
    runtime.Step(kFrame);
    EXPECT_EQ(player->actions()->bindingMask(), std::optional<std::string>("Gamepad"));
    EXPECT_EQ(performed, 2);
    input.InjectKey(Key::Return, true);  // masked off under the gamepad scheme...
    runtime.Step(kFrame);
    EXPECT_EQ(player->CurrentControlScheme(), "Keyboard&Mouse");  // ...until the keyboard switches back
    // The pad's South button has not been released since the second press, so Return adds no new
    // press.
    EXPECT_EQ(performed, 2);  // still one press: the action stays held across the switch
    EXPECT_TRUE(submit.IsPressed());
}

TEST_F(PlayerInputSchemes, ManualSwitchAndUnknownScheme) {
    InputTestLog log;
    EXPECT_TRUE(player->SwitchCurrentControlScheme("Touch"));
    // Asking for the scheme that is already active succeeds but raises no event, so the list below
    // has one entry.
    EXPECT_TRUE(player->SwitchCurrentControlScheme("Touch"));
    // An unknown scheme is refused, logged by name, and leaves the current one in place.
    EXPECT_FALSE(player->SwitchCurrentControlScheme("Wheel"));
    EXPECT_EQ(changes, (std::vector<std::string>{"Touch"}));
    EXPECT_TRUE(log.Mentions("\"Wheel\""));
    // With autoSwitch off, the key press below must not move the player away from the scheme set
    // by hand.
    player->autoSwitch = false;
    input.InjectKey(Key::W, true);
    runtime.Step(kFrame);
    EXPECT_EQ(player->CurrentControlScheme(), "Touch");
}

TEST_F(PlayerInputSchemes, DisabledPlayerInputStopsFollowing) {
    player->SetEnabled(false);
    input.InjectKey(Key::W, true);
    runtime.Step(kFrame);
    EXPECT_TRUE(changes.empty());
    player->SetEnabled(true);
    input.InjectGamepadButton(1, GamepadButton::South, true);
    runtime.Step(kFrame);
    // The W press made while disabled is not reported afterwards, although the key is still down.
    EXPECT_EQ(changes, (std::vector<std::string>{"Gamepad"}));
}

}  // namespace
