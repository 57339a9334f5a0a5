// Gamepad, mouse and touch: the gamepad's virtual cursor, its trigger click, and which input
// moves the character on a phone as the control scheme changes.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/storage/MemoryStore.h"
#include "game/core/SaveKeys.h"
#include "game/player/GamepadCursor.h"
#include "game/player/OnScreenJoystick.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/player/Projectile.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Starts a game on the given platform with a stored character and runs it for four seconds. The
// harness keeps a pointer to the store, so the store must outlive it; the tests declare it first
// for that reason.
std::unique_ptr<GameHarness> Play(MemoryStore& store, const char* platform) {
    game::test::StoreCharacter(store);
    GameHarness::Options options;
    options.store = &store;
    options.platform = platform;
    auto h = std::make_unique<GameHarness>(options);
    h->Step(4.0f);
    return h;
}

// A name that is not found counts as inactive, so a false result does not prove that the object
// exists.
bool IsActive(GameHarness& h, const char* name) {
    SceneObject* object = h.Find(name);
    return object && object->ActiveInHierarchy();
}

}  // namespace

TEST(GamepadCursor, NeverComesNearerThanItsPaddingToAnEdge) {
    MemoryStore store;
    auto h = Play(store, "PC");
    InputSystem& input = h->Runtime().System<InputSystem>();
    GamepadCursor& cursor = *GamepadCursor::instance;
    ASSERT_NE(cursor.virtualMouse(), nullptr);
    const float pad = cursor.padding;
    ASSERT_EQ(pad, 21.0f);
    struct Push {
        float x, y, frameTime;
    };
    // The frame times reach from a sixtieth of a second to two seconds, because one long frame
    // could carry the cursor far past an edge before it is held back.
    const Push pushes[] = {{1, 1, 1.0f / 60}, {-1, -1, 0.5f}, {1, -1, 2.0f}, {-1, 1, 1.0f / 30}, {0.3f, 1, 0.25f}};
    for (const Push& push : pushes) {
        // The axes keep their value until the next injection, so a single one pushes through all
        // 20 frames.
        input.InjectGamepadAxis(1, GamepadAxis::RightX, push.x);
        input.InjectGamepadAxis(1, GamepadAxis::RightY, push.y);
        for (int i = 0; i < 20; ++i) {
            h->Runtime().Step(push.frameTime);
            const Vec2 at = cursor.virtualMouse()->position();
            ASSERT_GE(at.x, pad);
            ASSERT_LE(at.x, Screen::width - pad);
            ASSERT_GE(at.y, pad);
            ASSERT_LE(at.y, Screen::height - pad);
        }
    }
    // The last push held it against an edge: exactly at the padding, not beyond.
    EXPECT_FLOAT_EQ(cursor.virtualMouse()->position().y, pad);
}

TEST(GamepadCursor, RightTriggerHeldIsOnePressAndOneRelease) {
    MemoryStore store;
    auto h = Play(store, "PC");
    InputSystem& input = h->Runtime().System<InputSystem>();
    Mouse& mouse = *GamepadCursor::instance->virtualMouse();
    input.InjectGamepadButton(1, GamepadButton::RightTrigger, true);
    int presses = 0, releases = 0;
    for (int i = 0; i < 30; ++i) {
        h->StepFrames(1);
        // Adds 1 only in a frame that reports a new press, so holding for 30 frames must still
        // total 1, while IsPressed stays true throughout.
        presses += mouse.WasPressedThisFrame(MouseButton::Left);
        EXPECT_TRUE(mouse.IsPressed(MouseButton::Left));
    }
    input.InjectGamepadButton(1, GamepadButton::RightTrigger, false);
    for (int i = 0; i < 30; ++i) {
        h->StepFrames(1);
        releases += mouse.WasReleasedThisFrame(MouseButton::Left);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(mouse.IsPressed(MouseButton::Left));
}

TEST(GamepadCursor, SchemeChangesShowAndHideTheCursorImage) {
    MemoryStore store;
    auto h = Play(store, "PC");
    InputSystem& input = h->Runtime().System<InputSystem>();
    EXPECT_FALSE(IsActive(*h, "GamepadCursorImage"));
    // Any use of the pad should change the scheme; this button stands for it, and the mouse
    // movement further down changes it back.
    input.InjectGamepadButton(1, GamepadButton::North, true);
    h->StepFrames(2);
    EXPECT_TRUE(IsActive(*h, "GamepadCursorImage"));
    EXPECT_TRUE(PlayerMovement::instance->isControllerEnabled);
    input.InjectMouseMove({300, 300});
    h->StepFrames(2);
    EXPECT_FALSE(IsActive(*h, "GamepadCursorImage"));
    EXPECT_FALSE(PlayerMovement::instance->isControllerEnabled);
}

TEST(PlayerMovement, OnAPhoneTheMovementSourceFollowsTheControlScheme) {
    MemoryStore store;
    auto h = Play(store, "Android");
    PlayerMovement& player = *PlayerMovement::instance;
    EXPECT_TRUE(IsActive(*h, "Joystick"));
    EXPECT_TRUE(IsActive(*h, "MobileSkills"));
    EXPECT_FALSE(IsActive(*h, "PCSkills"));
    OnScreenJoystick& stick = *h->FindComponent<OnScreenJoystick>("Joystick");
    // The point lies far beyond the rim, so the value is cut to 1. Nothing lets the stick go
    // afterwards, and the rest of the test relies on it staying pushed.
    stick.SteerToLocalPoint({500, 0});  // pushed hard right
    EXPECT_EQ(stick.Horizontal(), 1.0f);
    InputSystem& input = h->Runtime().System<InputSystem>();
    h->StepFrames(2);
    EXPECT_EQ(player.MovementInput().x, 1.0f) << "no gamepad: the on-screen joystick steers";

    // Up on the pad against right on the joystick: with x at 0 and y at 1, the two sources cannot
    // be mistaken for each other or added together.
    input.InjectGamepadAxis(1, GamepadAxis::LeftY, 1.0f);  // the pad's stick pushed up
    h->StepFrames(2);
    EXPECT_TRUE(player.isControllerEnabled);
    EXPECT_EQ(player.MovementInput().x, 0.0f);
    EXPECT_EQ(player.MovementInput().y, 1.0f) << "the gamepad's stick steers, the joystick is ignored";

    input.InjectMouseMove({640, 200});  // keyboard and mouse again
    h->StepFrames(2);
    EXPECT_FALSE(player.isControllerEnabled);
    // The joystick was still held right, so its push counts again as soon as the pad gives up
    // control.
    EXPECT_EQ(player.MovementInput().x, 1.0f);
}

TEST(PlayerMovement, PCShowsItsSkillBarAndNoTouchControls) {
    MemoryStore store;
    auto h = Play(store, "PC");
    EXPECT_TRUE(IsActive(*h, "PCSkills"));
    EXPECT_FALSE(IsActive(*h, "Joystick"));
    EXPECT_FALSE(IsActive(*h, "MobileSkills"));
    ASSERT_TRUE(h->Click("DashButtonPC"));
    EXPECT_TRUE(PlayerSkillsManager::instance->isDash) << "the button dashes like the key";
}

TEST(OnScreenJoystick, TheMouseAsAFingerSteersByItsOffsetFromTheCentre) {
    MemoryStore store;
    auto h = Play(store, "Android");
    InputSystem& input = h->Runtime().System<InputSystem>();
    // The centre is taken from the laid-out rectangle, so the test keeps working if the joystick
    // is moved on the screen.
    const Vec2 centre = RectTransformUtility::ScreenRect(*h->Find("Joystick")->rectTransform()).Center();
    OnScreenJoystick& stick = *h->FindComponent<OnScreenJoystick>("Joystick");
    const Vec3 from = PlayerMovement::instance->transform().Position();

    input.InjectMouseMove(centre);
    input.InjectMouseButton(MouseButton::Left, true);
    // The press needs a frame of its own at the centre before the drag, so that the zero push can
    // be seen.
    h->StepFrames(1);
    EXPECT_EQ(stick.Direction().Length(), 0.0f) << "a press on the centre is no push";
    input.InjectMouseMove(centre + Vec2{200, 0});  // dragged far to the right, past the rim
    h->Step(1.0f);
    EXPECT_EQ(stick.Horizontal(), 1.0f);
    EXPECT_EQ(stick.Vertical(), 0.0f);
    const Vec3 to = PlayerMovement::instance->transform().Position();
    // Exactly one second was stepped, so the distance equals the speed: about 2.7 units, with 0.2
    // allowed either way.
    EXPECT_NEAR(to.x - from.x, 2.7f, 0.2f) << "walks right at walking speed";
    EXPECT_NEAR(to.y, from.y, 0.01f);

    // The mouse stays 200 to the right of the centre, so only the release can bring the direction
    // back to zero.
    input.InjectMouseButton(MouseButton::Left, false);
    h->StepFrames(2);
    EXPECT_EQ(stick.Direction().Length(), 0.0f) << "letting go recentres it";
}

TEST(PlayerMovement, OnAPhoneTheSkillButtonsAnswerATap) {
    MemoryStore store;
    auto h = Play(store, "Android");
    ASSERT_TRUE(h->Click("MeleeButton"));
    EXPECT_TRUE(PlayerSkillsManager::instance->isMeleeAttack);
    h->Step(1.0f);
    ASSERT_TRUE(h->Click("RangeButton"));
    // The projectile is looked for straight after the tap, with no further step in this test.
    EXPECT_NE(h->FindObjectOfType<Projectile>(), nullptr);
}
