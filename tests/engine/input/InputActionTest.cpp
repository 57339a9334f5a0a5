/*
 * Tests how actions turn device input into started, performed and canceled callbacks, and how
 * maps, masks, interface focus and devices that come and go affect them. The fixture supplies a
 * Runtime and its InputSystem. Most tests follow one pattern: bind an action, attach a Recorder,
 * enable the action, inject input, step the runtime and read the counts. The step matters, because
 * injected input is processed there and the callbacks for it fire there.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestLog.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts an action's callbacks and remembers the last context.
struct Recorder {
    // The callbacks capture this object's address, so a Recorder must not be copied or moved and
    // has to be alive whenever the action can fire.
    explicit Recorder(InputAction& action) {
        action.started.Subscribe([this](const InputActionContext& c) {
            ++started;
            Remember(c);
        });
        action.performed.Subscribe([this](const InputActionContext& c) {
            ++performed;
            Remember(c);
        });
        action.canceled.Subscribe([this](const InputActionContext& c) {
            ++canceled;
            Remember(c);
        });
    }
    // Keeps just the latest context: when started and performed fire in the same step, the later
    // one overwrites the earlier.
    void Remember(const InputActionContext& c) {
        value = c.value;
        path = c.controlPath;
    }
    int started = 0, performed = 0, canceled = 0;
    InputValue value;
    std::string path;
};

class InputActions : public ::testing::Test {
protected:
    // Declared first because members are constructed in this order, and the initialiser below asks
    // for the current InputSystem.
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
};

// A button action fires on the change from up to down, not for each frame the button stays down. A
// digital button jumps from 0 to 1, past the press point, so started and performed both fire for
// the same press.
TEST_F(InputActions, ButtonPerformsOncePerPressAndCancelsOnRelease) {
    InputAction dash("Dash");
    dash.AddBinding("<Gamepad>/buttonWest");
    Recorder r(dash);
    dash.Enable();
    input.InjectGamepadButton(0, GamepadButton::West, true);
    runtime.StepSeconds(0.5f);  // held for many frames
    EXPECT_EQ(r.started, 1);
    EXPECT_EQ(r.performed, 1);
    EXPECT_EQ(r.canceled, 0);
    EXPECT_EQ(r.path, "<Gamepad>/buttonWest");
    EXPECT_TRUE(dash.IsPressed());
    input.InjectGamepadButton(0, GamepadButton::West, false);
    runtime.Step(kFrame);
    EXPECT_EQ(r.canceled, 1);
    // The query concerns the step just taken, so it has to come before the next one.
    EXPECT_TRUE(dash.WasReleasedThisFrame());
    input.InjectGamepadButton(0, GamepadButton::West, true);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 2);
    EXPECT_TRUE(dash.WasPressedThisFrame());
}

TEST_F(InputActions, QuickTapBetweenFramesPerformsOnce) {
    InputAction attack("MeleeAttack");
    attack.AddBinding("<Gamepad>/buttonEast");
    Recorder r(attack);
    attack.Enable();
    // Press and release both arrive before the step. Comparing the button's state from frame to
    // frame would show no change and lose the tap, yet it has to count as one press.
    input.InjectGamepadButton(0, GamepadButton::East, true);
    input.InjectGamepadButton(0, GamepadButton::East, false);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);
    // Checked after the second step, so the test leaves open in which of the two the cancel comes.
    EXPECT_EQ(r.canceled, 1);
}

TEST_F(InputActions, DisabledActionIgnoresPressesAndDisablingCancels) {
    InputAction food("EatFood");
    food.AddBinding("<Gamepad>/rightShoulder");
    Recorder r(food);
    input.InjectGamepadButton(0, GamepadButton::RightShoulder, true);
    runtime.Step(kFrame);
    input.InjectGamepadButton(0, GamepadButton::RightShoulder, false);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 0);  // never enabled

    food.Enable();
    input.InjectGamepadButton(0, GamepadButton::RightShoulder, true);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);
    // The cancel fires inside Disable itself; it is checked below without a step in between.
    food.Disable();  // while held: the press is called off
    EXPECT_EQ(r.canceled, 1);
    EXPECT_FALSE(food.enabled());
    input.InjectGamepadButton(0, GamepadButton::RightShoulder, false);
    runtime.Step(kFrame);
    // A whole new press while disabled must leave the count at 1, which shows that the action no
    // longer listens.
    input.InjectGamepadButton(0, GamepadButton::RightShoulder, true);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);
    EXPECT_FALSE(food.IsPressed());
}

TEST_F(InputActions, ButtonHeldWhenEnabledWaitsForANewPressUnlessCheckedInitially) {
    // Pressed and stepped before the actions exist, so both find the button already down when they
    // are enabled.
    input.InjectGamepadButton(0, GamepadButton::South, true);
    runtime.Step(kFrame);
    InputAction plain("Plain");
    plain.AddBinding("<Gamepad>/buttonSouth");
    // The last argument turns on the initial state check: a button already down when the action is
    // enabled then counts as a press.
    InputAction checked("Checked", InputActionType::Button, "Button", true);
    checked.AddBinding("<Gamepad>/buttonSouth");
    Recorder p(plain), c(checked);
    plain.Enable();
    checked.Enable();
    runtime.Step(kFrame);
    EXPECT_EQ(p.performed, 0);
    EXPECT_EQ(c.performed, 1);
    // Release and press get a step each. The plain action has to see the button up before the next
    // press counts.
    input.InjectGamepadButton(0, GamepadButton::South, false);
    runtime.Step(kFrame);
    input.InjectGamepadButton(0, GamepadButton::South, true);
    runtime.Step(kFrame);
    EXPECT_EQ(p.performed, 1);
}

TEST_F(InputActions, MapsPausedWhileTypingSeeNoInputUntilTheButtonIsPressedAfresh) {
    InputActionMap game("Gameplay"), ui("UI");
    // The flag belongs to the map: this one goes quiet while the interface has focus, and the
    // other, left at its default, goes on reading. Both bind the same button, so any difference in
    // the counts comes from the flag.
    game.pausedWhileInterfaceHasFocus = true;
    Recorder attack(game.AddAction("MeleeAttack")), submit(ui.AddAction("Submit"));
    game.FindAction("MeleeAttack")->AddBinding("<Gamepad>/buttonEast");
    ui.FindAction("Submit")->AddBinding("<Gamepad>/buttonEast");
    game.Enable();
    ui.Enable();
    input.InjectGamepadButton(0, GamepadButton::East, true);
    runtime.Step(kFrame);
    input.SetInterfaceHasFocus(true);  // held into the typing: called off
    runtime.Step(kFrame);
    // The press was counted before the focus changed; the cancel comes from the change itself, as
    // the button is still down.
    EXPECT_EQ(attack.performed, 1);
    EXPECT_EQ(attack.canceled, 1);
    input.InjectGamepadButton(0, GamepadButton::East, false);
    runtime.Step(kFrame);
    input.InjectGamepadButton(0, GamepadButton::East, true);
    runtime.Step(kFrame);
    // Two presses so far, one before and one during the typing. The paused map has counted just
    // the first.
    EXPECT_EQ(attack.performed, 1);
    EXPECT_EQ(submit.performed, 2);     // the interface still reads it
    input.SetInterfaceHasFocus(false);  // held out of the typing: not a press yet
    runtime.Step(kFrame);
    // Counting the held button here would start an attack from a press that was meant for the
    // interface.
    EXPECT_EQ(attack.performed, 1);
    input.InjectGamepadButton(0, GamepadButton::East, false);
    runtime.Step(kFrame);
    input.InjectGamepadButton(0, GamepadButton::East, true);
    runtime.Step(kFrame);
    EXPECT_EQ(attack.performed, 2);
}

TEST_F(InputActions, AnalogTriggerStartsThenPerformsAtThePressPoint) {
    InputAction click("Click");
    click.AddBinding("<Gamepad>/rightTrigger");
    Recorder r(click);
    click.Enable();
    // A pull of 0.2 is enough to start the action but does not reach the press point, so nothing
    // is performed yet.
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.2f);
    runtime.Step(kFrame);
    EXPECT_EQ(r.started, 1);
    EXPECT_EQ(r.performed, 0);
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.8f);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);
    // This dip does not end the press, so going back up to 0.9 is not a second one. Keeping the
    // release point below the press point stops a wavering trigger from firing again and again.
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.45f);  // above the release point
    runtime.Step(kFrame);
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.9f);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);  // no new press
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.0f);
    runtime.Step(kFrame);
    EXPECT_EQ(r.canceled, 1);
}

TEST_F(InputActions, KeyboardCompositeGivesANormalisedDirection) {
    InputAction navigate("Navigate", InputActionType::PassThrough, "Vector2");
    // Each direction has two keys, and parts of the same name merge into one. The result is scaled
    // to length 1: S with D gives (0.707, -0.707) and not (1, -1).
    navigate.AddCompositeBinding("2DVector", "Keyboard")
        .With("up", "<Keyboard>/w")
        .With("up", "<Keyboard>/upArrow")
        .With("down", "<Keyboard>/s")
        .With("down", "<Keyboard>/downArrow")
        .With("left", "<Keyboard>/a")
        .With("left", "<Keyboard>/leftArrow")
        .With("right", "<Keyboard>/d")
        .With("right", "<Keyboard>/rightArrow");
    Recorder r(navigate);
    navigate.Enable();

    struct Case {
        std::vector<Key> held;
        Vec2 expected;
    };
    const float d = 0.70710678f;
    const Case cases[] = {
        {{Key::W}, {0, 1}},
        {{Key::UpArrow}, {0, 1}},
        {{Key::W, Key::UpArrow}, {0, 1}},  // two keys of one part count once
        {{Key::LeftArrow}, {-1, 0}},
        {{Key::S, Key::D}, {d, -d}},
        {{Key::A, Key::D}, {0, 0}},  // opposite parts cancel
        {{}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Releasing all keys and stepping first makes each row start from a zero vector, whatever
        // the row before it held.
        for (int k = 0; k < kKeyCount; ++k) input.InjectKey(static_cast<Key>(k), false);
        runtime.Step(kFrame);
        for (Key k : c.held) input.InjectKey(k, true);
        runtime.Step(kFrame);
        const Vec2 v = navigate.ReadValue<Vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    }
    EXPECT_EQ(r.started, 0);  // pass-through only performs
    EXPECT_GT(r.performed, 0);
}

TEST_F(InputActions, CompositeAlsoAddedAfterOtherBindingsKeepsItsParts) {
    InputAction move("Move", InputActionType::Value, "Vector2");
    // This handle is used again after another binding has been added, so it has to keep pointing
    // at its own composite.
    auto composite = move.AddCompositeBinding("2DVector(mode=2)");
    move.AddBinding("<Gamepad>/leftStick");
    composite.With("right", "<Gamepad>/rightTrigger").With("left", "<Gamepad>/leftTrigger");
    // Expected order: the composite, its right and left parts, then the stick. A part belongs to
    // the composite before it, so new parts have to be inserted there and not appended after the
    // stick.
    ASSERT_EQ(move.bindings().size(), 4u);
    EXPECT_TRUE(move.bindings()[1].isPartOfComposite);
    EXPECT_TRUE(move.bindings()[2].isPartOfComposite);
    EXPECT_FALSE(move.bindings()[3].isPartOfComposite);
    move.Enable();
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.3f);  // analog mode keeps the value
    runtime.Step(kFrame);
    // A trigger at 0.3 must give x = 0.3, neither turned into 0 or 1 nor stretched to length 1.
    EXPECT_NEAR(move.ReadValue<Vec2>().x, 0.3f, 1e-6f);
}

TEST_F(InputActions, ValueActionFollowsTheMostActuatedBinding) {
    InputAction aim("Aim", InputActionType::Value, "Vector2");
    aim.AddBinding("<Gamepad>/leftStick").AddBinding("<Gamepad>/rightStick");
    Recorder r(aim);
    aim.Enable();
    input.InjectGamepadAxis(0, GamepadAxis::LeftX, 0.5f);
    // After the dead zone the left stick's 0.5 is (0.5 - 0.125) / 0.8, about 0.47, while the right
    // stick's full deflection is 1. The right stick wins although it was injected second and bound
    // second.
    input.InjectGamepadAxis(0, GamepadAxis::RightY, -1.0f);
    runtime.Step(kFrame);
    EXPECT_EQ(r.started, 1);
    EXPECT_EQ(r.performed, 1);
    EXPECT_EQ(r.path, "<Gamepad>/rightStick");
    EXPECT_NEAR(aim.ReadValue<Vec2>().y, -1.0f, 1e-6f);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);  // unchanged: no new callback
    input.InjectGamepadAxis(0, GamepadAxis::LeftX, 0.0f);
    input.InjectGamepadAxis(0, GamepadAxis::RightY, 0.0f);
    // With both sticks back at rest the value is zero, which ends the action with a cancel.
    runtime.Step(kFrame);
    EXPECT_EQ(r.canceled, 1);
}

TEST_F(InputActions, PassThroughPointFollowsWhicheverDeviceMoved) {
    InputAction point("Point", InputActionType::PassThrough, "Vector2", true);
    point.AddBinding("<Mouse>/position").AddBinding("<Touchscreen>/touch*/position");
    input.touchscreen();
    Recorder r(point);
    point.Enable();
    input.InjectMouseMove({300, 200});
    runtime.Step(kFrame);
    EXPECT_EQ(point.ReadValue<Vec2>(), Vec2(300, 200));
    EXPECT_EQ(r.path, "<Mouse>/position");
    // A pass-through action follows the control that changed last and does not compare sizes: (10,
    // 20) replaces the much larger (300, 200). The touch with id 1 lands in slot 0, as the path
    // below shows.
    input.InjectTouch(1, {10, 20}, true);
    runtime.Step(kFrame);
    EXPECT_EQ(point.ReadValue<Vec2>(), Vec2(10, 20));
    EXPECT_EQ(r.path, "<Touchscreen>/touch0/position");
    // The test does not fix how many callbacks came before, so it compares with the count at this
    // point. A step without movement must add none.
    const int performed = r.performed;
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, performed);
}

TEST_F(InputActions, BindingMaskKeepsOnlyTheGroupAndUngroupedBindings) {
    InputActionAsset asset("Controls");
    InputActionMap& ui = asset.AddActionMap("UI");
    InputAction& submit = ui.AddAction("Submit");
    // Groups form a list separated by semicolons, and one matching name is enough to pass the
    // mask.
    submit.AddBinding("<Keyboard>/enter", "Keyboard&Mouse")
        .AddBinding("<Gamepad>/buttonSouth", "Gamepad;Joystick");
    submit.AddBinding("<Keyboard>/space");  // no group: always
    Recorder r(submit);
    asset.Enable();
    // Set after Enable, so the mask has to take effect on actions that are already listening.
    asset.SetBindingMask("Gamepad");

    // Presses and releases in separate steps, so each call is one complete press. The input itself
    // is passed in as a function, which lets keys and gamepad buttons share the sequence.
    auto tap = [&](auto press) {
        press(true);
        runtime.Step(kFrame);
        press(false);
        runtime.Step(kFrame);
    };
    tap([&](bool d) { input.InjectKey(Key::Return, d); });
    EXPECT_EQ(r.performed, 0);
    tap([&](bool d) { input.InjectGamepadButton(0, GamepadButton::South, d); });
    EXPECT_EQ(r.performed, 1);
    tap([&](bool d) { input.InjectKey(Key::Space, d); });
    EXPECT_EQ(r.performed, 2);
    // Without a mask the Return binding, ignored above, works again.
    asset.SetBindingMask(std::nullopt);
    tap([&](bool d) { input.InjectKey(Key::Return, d); });
    EXPECT_EQ(r.performed, 3);
}

TEST_F(InputActions, DeviceConnectedAfterEnableIsPickedUp) {
    InputAction range("RangeAttack");
    range.AddBinding("<Gamepad>/buttonSouth");
    Recorder r(range);
    range.Enable();
    runtime.Step(kFrame);
    // The action was enabled while this gamepad did not exist. It has to look up its controls
    // again when a device appears, with no need to disable and enable it.
    input.ConnectGamepad(12);
    input.InjectGamepadButton(12, GamepadButton::South, true);
    runtime.Step(kFrame);
    EXPECT_EQ(r.performed, 1);
    input.DisconnectGamepad(12);  // pulled out while held: the press ends
    runtime.Step(kFrame);
    EXPECT_EQ(r.canceled, 1);
}

TEST_F(InputActions, SoftwareMouseWrittenAfterTheUpdateClicksInTheSameFrame) {
    Mouse& cursor = input.AddVirtualMouse();
    InputAction click("Click", InputActionType::PassThrough, "Button", true);
    click.AddBinding("<VirtualMouse>/leftButton");
    Recorder r(click);
    click.Enable();
    bool trigger = false;
    bool previous = false;
    // The callback runs after the input update within a step and captures the locals by reference.
    // It writes to the mouse just when trigger changes, so a held trigger gives one write and not
    // one per frame.
    input.afterUpdate.Subscribe([&] {
        if (trigger != previous) cursor.WriteButton(MouseButton::Left, trigger);
        previous = trigger;
    });
    trigger = true;
    runtime.StepSeconds(0.25f);
    EXPECT_EQ(r.performed, 1);
    EXPECT_TRUE(cursor.IsPressed(MouseButton::Left));
    trigger = false;
    runtime.Step(kFrame);
    // A single step is enough, although the button was written after that step's update. A
    // pass-through action performs on the release as well, hence 2.
    EXPECT_EQ(r.performed, 2);
    EXPECT_FALSE(click.ReadValue<bool>());
}

TEST_F(InputActions, BadBindingIsLoggedAndInert) {
    InputTestLog log;
    InputAction action("Jump");
    action.AddBinding("<Gamepad>/buttonUp");
    action.AddCompositeBinding("3DVector").With("up", "<Keyboard>/w");
    action.AddCompositeBinding("2DVector").With("forward", "<Keyboard>/w");
    // One error for each bad binding: an unknown control, an unknown composite and an unknown
    // part. They are logged while the binding is being added, before the action is enabled, and
    // adding a part to the unknown composite logs nothing further.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_TRUE(log.Mentions("\"<Gamepad>/buttonUp\" of action \"Jump\""));
    EXPECT_TRUE(log.Mentions("unknown composite \"3DVector\""));
    EXPECT_TRUE(log.Mentions("unknown composite part \"forward\""));
    action.Enable();
    // Both composites name W, so pressing it shows that neither left a working binding behind.
    input.InjectKey(Key::W, true);
    runtime.Step(kFrame);
    EXPECT_FALSE(action.IsPressed());
}

TEST_F(InputActions, CallbackMayDisableAnotherActionOrItself) {
    InputActionAsset asset;
    InputActionMap& map = asset.AddActionMap("Gameplay");
    InputAction& first = map.AddAction("First");
    InputAction& second = map.AddAction("Second");
    first.AddBinding("<Keyboard>/f");
    second.AddBinding("<Keyboard>/f");
    Recorder r2(second);
    // Disables the whole map from within a callback, while the key press is still being handed to
    // its actions. The second action shares the key and must be skipped, and the dispatch has to
    // cope with its actions changing underneath it.
    first.performed.Subscribe([&](const InputActionContext&) { map.Disable(); });
    map.Enable();
    input.InjectKey(Key::F, true);
    runtime.Step(kFrame);
    EXPECT_FALSE(map.enabled());
    // The zero relies on First being handled before Second, the order in which they were added.
    EXPECT_EQ(r2.performed, 0);
}

}  // namespace
