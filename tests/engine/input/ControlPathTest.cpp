/*
 * Tests how textual control paths such as <Gamepad>/leftStick find controls and read their values.
 * A table injects input for each path and checks the value after one update; the other tests cover
 * which controls a path selects, how bad paths are logged and how wildcards match. Tests that use
 * the input system create a Runtime before they ask for InputSystem::Current(), and the table test
 * applies injected input with BeginFrame() before reading it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Runtime.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestLog.h"

using namespace engine;

namespace {

// One table row. Buttons and single axes report their value in x and leave y at 0, so the expected
// pair serves for every kind of control.
struct PathCase {
    const char* path;
    std::function<void(InputSystem&)> drive;  // injected input, applied by one update
    float expectedX;
    float expectedY;
};

// GoogleTest finds this through argument-dependent lookup and shows the path, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.path;
}

class ControlPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(ControlPathTable, InjectedInputDrivesThePath) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    // The ids 7 and 9 are the ones the table's injections name, so a new row has to use them as
    // well.
    input.ConnectGamepad(7);
    input.ConnectJoystick(9);
    Mouse& virtualMouse = input.AddVirtualMouse();
    // The call itself creates the touchscreen; until then the touch paths resolve to no control.
    input.touchscreen();
    // Every path reads zero while nothing happens.
    input.BeginFrame();
    // A path that resolved to nothing would read zero too, so it is the check after the injection
    // that shows the path works.
    EXPECT_TRUE(input.ReadValue(GetParam().path).IsZero()) << GetParam().path;

    GetParam().drive(input);
    // The virtual mouse is written through its own object, which exists just in this test body.
    // Its row therefore has an empty drive function and gets its position here.
    if (std::string(GetParam().path).starts_with("<VirtualMouse>")) virtualMouse.WritePosition({321, 123});
    input.BeginFrame();
    const InputValue v = input.ReadValue(GetParam().path);
    EXPECT_FLOAT_EQ(v.x, GetParam().expectedX) << GetParam().path;
    EXPECT_FLOAT_EQ(v.y, GetParam().expectedY) << GetParam().path;
}

// This helper and the two below capture by value, because the functions they return are stored in
// the table and run long after the call has ended.
auto Key_(Key key) {
    return [key](InputSystem& in) { in.InjectKey(key, true); };
}
auto Pad(GamepadButton button) {
    return [button](InputSystem& in) { in.InjectGamepadButton(7, button, true); };
}
auto Axis(GamepadAxis axis, float value) {
    return [axis, value](InputSystem& in) { in.InjectGamepadAxis(7, axis, value); };
}

// Each row runs as its own test with a new Runtime, so no row sees another's input. A stick
// direction reads as a positive amount: leftStick/down gives 1 for an axis value of -1. Stick
// values are rescaled from the span 0.125 to 0.925 onto 0 to 1, so anything from 0.925 upwards
// already reads 1.
INSTANTIATE_TEST_SUITE_P(
    Paths, ControlPathTable,
    ::testing::Values(
        PathCase{"<Keyboard>/w", Key_(Key::W), 1, 0},
        PathCase{"<Keyboard>/upArrow", Key_(Key::UpArrow), 1, 0},
        PathCase{"<Keyboard>/space", Key_(Key::Space), 1, 0},
        PathCase{"<Keyboard>/ENTER", Key_(Key::Return), 1, 0},  // paths ignore case
        PathCase{"<Gamepad>/buttonEast", Pad(GamepadButton::East), 1, 0},
        PathCase{"<Gamepad>/leftShoulder", Pad(GamepadButton::LeftShoulder), 1, 0},
        // Full deflection reads 1; the part past the dead zone's outer edge is clipped.
        PathCase{"<Gamepad>/leftStick/up", Axis(GamepadAxis::LeftY, 1.0f), 1, 0},
        PathCase{"<Gamepad>/leftStick/down", Axis(GamepadAxis::LeftY, -1.0f), 1, 0},
        PathCase{"<Gamepad>/rightStick/left", Axis(GamepadAxis::RightX, -1.0f), 1, 0},
        PathCase{"<Gamepad>/leftStick", Axis(GamepadAxis::LeftX, 0.525f), 0.5f, 0},  // (0.525-0.125)/0.8
        PathCase{"<Gamepad>/rightTrigger", Axis(GamepadAxis::RightTrigger, 0.3f), 0.3f, 0},
        PathCase{"<Gamepad>/dpad",
                 [](InputSystem& in) {
                     // Two buttons combine into the single vector (-1, 1), which is not scaled
                     // down to length 1.
                     in.InjectGamepadButton(7, GamepadButton::DpadLeft, true);
                     in.InjectGamepadButton(7, GamepadButton::DpadUp, true);
                 },
                 -1, 1},
        PathCase{"<Mouse>/position",
                 [](InputSystem& in) {
                     in.InjectMouseMove({40, 30});
                 },
                 40, 30},
        PathCase{"<Mouse>/leftButton", [](InputSystem& in) { in.InjectMouseButton(MouseButton::Left, true); },
                 1, 0},
        PathCase{"<Mouse>/scroll",
                 [](InputSystem& in) {
                     in.InjectScroll({0, 2});
                 },
                 0, 2},
        PathCase{"<Touchscreen>/touch*/position",
                 [](InputSystem& in) {
                     // Here 55 identifies the finger and not a slot; the asterisk finds the touch
                     // in whichever slot it was given.
                     in.InjectTouch(55, {200, 100}, true);
                 },
                 200, 100},
        PathCase{"<Touchscreen>/touch*/press",
                 [](InputSystem& in) {
                     in.InjectTouch(55, {200, 100}, true);
                 },
                 1, 0},
        PathCase{"<VirtualMouse>/position", [](InputSystem&) {}, 321, 123},
        PathCase{"*/{Submit}", Key_(Key::Return), 1, 0},
        PathCase{"*/{Submit}", Pad(GamepadButton::South), 1, 0},
        PathCase{"*/{Cancel}", Key_(Key::Escape), 1, 0},
        PathCase{"*/{Cancel}", Pad(GamepadButton::East), 1, 0},
        PathCase{"<Joystick>/stick/up", [](InputSystem& in) { in.InjectJoystickAxis(9, 1, 1.0f); }, 1, 0}));

// A layout in angle brackets selects by kind of device, a usage in braces by the role of the
// control on any device. The order of the resolved list is checked as well: keyboard controls come
// before the gamepad's.
TEST(ControlPath, UsagesAndLayoutsSelectOnlyTheirControls) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.ConnectGamepad(1);
    input.AddVirtualMouse();
    std::vector<std::string> submit;
    for (const InputControlRef& c : input.ResolveControls("*/{Submit}")) submit.push_back(c.Path());
    EXPECT_EQ(submit, (std::vector<std::string>{"<Keyboard>/enter", "<Keyboard>/numpadEnter",
                                                "<Gamepad>/buttonSouth"}));
    // The real mouse's path never reaches the software mouse, nor the other way round.
    ASSERT_EQ(input.ResolveControls("<Mouse>/position").size(), 1u);
    // Both mice have a position control, so the device address is compared to tell them apart.
    EXPECT_EQ(input.ResolveControls("<Mouse>/position")[0].device, &input.mouse());
    ASSERT_EQ(input.ResolveControls("<VirtualMouse>/position").size(), 1u);
    EXPECT_EQ(input.ResolveControls("<Touchscreen>/touch*/press").size(), 0u);  // no touchscreen yet
    input.touchscreen();
    // Ten slots, each with its own press control.
    EXPECT_EQ(input.ResolveControls("<Touchscreen>/touch*/press").size(), 10u);
}

struct BadPath {
    const char* path;
    const char* problem;
};

// The rows run from text that does not parse to text that parses but names an unknown layout,
// control or usage. Either way resolving gives an empty list and reading gives zero, so callers
// need no error handling of their own.
TEST(ControlPath, MalformedAndUnknownPathsAreReportedByName) {
    const BadPath cases[] = {
        {"", "is empty"},
        {"Gamepad/buttonEast", "must start with"},
        {"<Gamepad", "no '>'"},
        {"<Gamepad>", "names no control"},
        {"<Gamepad>/", "names no control"},
        {"<Gamepad>//up", "malformed control name"},
        {"*/{Submit", "unclosed"},
        {"<Steeringwheel>/gas", "unknown device layout <Steeringwheel>"},
        {"<Gamepad>/buttonMiddle", "matches no control of <Gamepad>"},
        {"<Keyboard>/leftStick/up", "matches no control of <Keyboard>"},
        {"*/{Teleport}", "usage {Teleport}"},
    };
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    for (const BadPath& c : cases) {
        // A new log for each row, so that the count below belongs to this path alone.
        InputTestLog log;
        EXPECT_TRUE(input.ResolveControls(c.path).empty()) << c.path;
        EXPECT_TRUE(input.ReadValue(c.path).IsZero()) << c.path;
        // Asserted and not just expected, because the lines below read the first entry.
        ASSERT_EQ(log.errors.size(), 1u) << c.path;  // reported once, not on every read
        EXPECT_TRUE(log.Mentions(std::string("\"") + c.path + "\"")) << log.errors[0];
        EXPECT_TRUE(log.Mentions(c.problem)) << log.errors[0];
    }
}

// A layout that is known but has no device is no mistake, unlike the unknown <Steeringwheel>
// above, so nothing is logged.
TEST(ControlPath, KnownButAbsentLayoutsAreValidAndResolveToNothing) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    InputTestLog log;
    EXPECT_TRUE(input.ResolveControls("<Pen>/position").empty());
    EXPECT_TRUE(input.ResolveControls("<XRController>/deviceRotation").empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST(ControlPath, WildcardsMatchWithinOneComponent) {
    EXPECT_TRUE(InputGlobMatch("touch*", "touch3"));
    EXPECT_TRUE(InputGlobMatch("TOUCH*", "touch10"));
    EXPECT_TRUE(InputGlobMatch("*Stick", "leftStick"));
    EXPECT_FALSE(InputGlobMatch("touch*", "press"));
    const auto path = InputControlPath::Parse("<Touchscreen>/touch*/position");
    ASSERT_TRUE(path);
    InputControl nested{"touch2/position", ControlType::Vector2, {}, {}};
    InputControl shallow{"position", ControlType::Vector2, {}, {}};
    // Path and control are compared component by component: touch* takes touch2, and position
    // takes position. The shallow control has one component for two patterns and cannot match.
    EXPECT_TRUE(path->MatchesControl(nested));
    EXPECT_FALSE(path->MatchesControl(shallow));
}

}  // namespace
