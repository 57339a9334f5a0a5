/*
 * Tests the loading of input action definitions from JSON, given as a fixture file or as inline
 * text. The first test checks what was read; the second hands the asset to a PlayerInput in a live
 * Runtime and follows the control scheme as it switches between devices. The last two check that
 * malformed text and a missing file end in a DataError that says where the trouble lies. In the
 * live test, input is injected first and takes effect in the runtime.Step that follows.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/DataError.h"
#include "engine/input/InputActionLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/input/InputTestLog.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The folder is a macro that the build has to define.
const std::string kControls = std::string(TEST_FIXTURES_DIR) + "/input/PlayerControlls.json";

TEST(InputActionLoader, ReadsTheWholeDefinition) {
    InputTestLog log;
    const auto asset = InputActionLoader::FromFile(kControls);
    // Loading without an exception is not enough: the fixture must not cause logged errors either.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(asset->name(), "PlayerControlls");
    EXPECT_EQ(asset->version(), 1);
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    // A slash separates map and action. Navigate is looked up further down by its action name
    // alone, which works too.
    const InputAction* melee = asset->FindAction("Gameplay/MeleeAttack");
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->type(), InputActionType::Button);
    ASSERT_EQ(melee->bindings().size(), 1u);
    EXPECT_EQ(melee->bindings()[0].path, "<Gamepad>/buttonEast");

    const InputAction* point = asset->FindAction("UI/Point");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->type(), InputActionType::PassThrough);
    EXPECT_EQ(point->expectedControlType(), "Vector2");
    EXPECT_TRUE(point->initialStateCheck());
    const InputAction* navigate = asset->FindAction("Navigate");
    ASSERT_NE(navigate, nullptr);
    // The binding list is flat: a composite takes one entry and each of its parts another, 24 in
    // all here.
    EXPECT_EQ(navigate->bindings().size(), 1u + 8u + 1u + 1u + 4u + 1u + 8u);

    const InputControlScheme* gamepad = asset->FindControlScheme("Gamepad");
    ASSERT_NE(gamepad, nullptr);
    EXPECT_TRUE(gamepad->Requires("Gamepad"));
    // Supports also accepts devices that are optional in the scheme, while Requires does not. The
    // virtual mouse is such an optional device.
    EXPECT_TRUE(gamepad->Supports("VirtualMouse"));
    EXPECT_FALSE(gamepad->Requires("VirtualMouse"));
    EXPECT_EQ(asset->controlSchemes().size(), 5u);
}

TEST(InputActionLoader, LoadedDefinitionDrivesTheInterfaceUnderEachScheme) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    PlayerInput& player = scene.CreateObject("EventSystem").AddComponent<PlayerInput>();
    player.SetActions(InputActionLoader::FromFile(kControls));
    player.actions()->FindActionMap("UI")->Enable();
    // Fetched through the player after SetActions, so these are the actions the player drives.
    InputAction& navigate = *player.actions()->FindAction("UI/Navigate");
    InputAction& point = *player.actions()->FindAction("UI/Point");
    InputAction& click = *player.actions()->FindAction("UI/Click");
    Mouse& cursor = input.AddVirtualMouse();
    player.PairDevice(cursor);

    // Key and mouse input in the same step select the keyboard scheme. A is the left part of
    // Navigate, hence x = -1 below.
    input.InjectKey(Key::A, true);
    input.InjectMouseMove({30, 40});
    runtime.Step(kFrame);
    EXPECT_EQ(player.CurrentControlScheme(), "Keyboard&Mouse");
    EXPECT_EQ(navigate.ReadValue<Vec2>(), Vec2(-1, 0));
    EXPECT_EQ(point.ReadValue<Vec2>(), Vec2(30, 40));
    // This release is processed in the same step as the trigger pull, and it does not hold the
    // player in the keyboard scheme.
    input.InjectKey(Key::A, false);

    // Under the gamepad scheme the pointer is the software mouse and the right trigger clicks.
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 1.0f);
    // Written straight to the device without injection; the next step picks it up all the same.
    cursor.WritePosition({200, 100});
    runtime.Step(kFrame);
    EXPECT_EQ(player.CurrentControlScheme(), "Gamepad");
    // The trigger is an analog axis, but read as bool it tells whether the pull counts as a press.
    EXPECT_TRUE(click.ReadValue<bool>());
    EXPECT_EQ(point.ReadValue<Vec2>(), Vec2(200, 100));
    input.InjectMouseMove({35, 40});  // the real mouse moves: back to keyboard and mouse
    runtime.Step(kFrame);
    EXPECT_EQ(player.CurrentControlScheme(), "Keyboard&Mouse");
    EXPECT_EQ(point.ReadValue<Vec2>(), Vec2(35, 40));
}

// A definition that must be rejected, the place the message must give straight after the file
// name, and a piece of the problem text. Rows about the top level as a whole give no place.
struct BrokenCase {
    const char* json;
    const char* where;
    const char* problem;
};

// Places are JSON pointers with indices from zero: /maps/0/actions/1/name is the name of the
// second action in the first map. Text that is not valid JSON has no such pointer, so its error
// gives line and column; the first row has ten characters and breaks off at column 11, just past
// its end.
TEST(InputActionLoader, ErrorsNameTheFileTheJsonPathAndTheProblem) {
    const BrokenCase cases[] = {
        {R"({"maps": [)", "line 1, column 11", "invalid JSON"},
        {R"([])", "", "expected a JSON object"},
        {R"({"name": "C"})", "", "missing field \"maps\""},
        {R"({"maps": [{"actions": []}]})", "/maps/0", "missing field \"name\""},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A", "type": "Toggle"}]}]})",
         "/maps/0/actions/0/type", "unknown action type \"Toggle\""},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A", "expectedControlType": "Color"}]}]})",
         "/maps/0/actions/0/expectedControlType", "unknown control type"},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}, {"name": "A"}]}]})", "/maps/0/actions/1/name",
         "duplicate action"},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}],
            "bindings": [{"action": "B", "path": "<Keyboard>/w"}]}]})",
         "/maps/0/bindings/0/action", "unknown action \"B\""},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}],
            "bindings": [{"action": "A", "path": "<Gamepad>/buttonMiddle"}]}]})",
         "/maps/0/bindings/0", "matches no control of <Gamepad>"},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}],
            "bindings": [{"action": "A", "path": "<Keyboard>w"}]}]})",
         "/maps/0/bindings/0", "\"<Keyboard>w\""},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}],
            "bindings": [{"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true}]}]})",
         "/maps/0/bindings/0", "no composite before it"},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}],
            "bindings": [{"action": "A", "path": "2DVector", "isComposite": true},
                         {"name": "north", "path": "<Keyboard>/w", "isPartOfComposite": true}]}]})",
         "/maps/0/bindings/1", "unknown composite part \"north\""},
        {R"({"maps": [{"name": "UI", "actions": [{"name": "A"}],
            "bindings": [{"action": "A", "path": "2DVector", "isComposite": true},
                         {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": "yes"}]}]})",
         "/maps/0/bindings/1/isPartOfComposite", "expected true or false"},
        {R"({"maps": [], "controlSchemes": [{"name": "Wheel", "devices": [{"devicePath": "<Wheel>"}]}]})",
         "/controlSchemes/0/devices/0/devicePath", "unknown device layout"},
    };
    for (const BrokenCase& c : cases) {
        try {
            // The name is not opened as a file here; it serves to label the errors.
            InputActionLoader::FromText(c.json, "controls.json");
            // Reached when nothing was thrown. ADD_FAILURE lets the loop go on to the next row,
            // where FAIL would leave the test.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataError& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.File(), "controls.json");
            // Name and place are searched as one string, which also checks that they stand next to
            // each other in this order.
            EXPECT_NE(message.find(std::string("controls.json: ") + c.where), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

// The missing file must surface as the same exception type as bad content, so a caller can handle
// both in one place. Any other exception would escape the handler below and fail the test.
TEST(InputActionLoader, MissingFileIsADataError) {
    try {
        InputActionLoader::FromFile("/nonexistent/controls.json");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/controls.json: does not exist"), std::string::npos);
    }
}

}  // namespace
