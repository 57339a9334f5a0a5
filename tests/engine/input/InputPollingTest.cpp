/*
 * Polls axes and mouse buttons through the static Input queries after a single frame of injected
 * input. The axis tests walk through tables and build a new Runtime for each row, so no key or
 * stick value carries over to the next. Raw axes come out as -1, 0 or 1, whichever device supplies
 * them.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestLog.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct AxisCase {
    std::vector<Key> keys;
    float horizontal;
    float vertical;
};

TEST(InputPolling, RawAxesFromMovementKeys) {
    // Opposite keys cancel, so A with D gives 0. Two keys for the same direction count once, so D
    // with RightArrow gives 1 and not 2. Diagonals are not scaled down: W with D gives 1 on both
    // axes.
    const AxisCase cases[] = {
        {{}, 0, 0},
        {{Key::D}, 1, 0},
        {{Key::RightArrow}, 1, 0},
        {{Key::A}, -1, 0},
        {{Key::LeftArrow}, -1, 0},
        {{Key::W}, 0, 1},
        {{Key::UpArrow}, 0, 1},
        {{Key::S}, 0, -1},
        {{Key::DownArrow}, 0, -1},
        {{Key::W, Key::D}, 1, 1},
        {{Key::A, Key::D}, 0, 0},
        {{Key::D, Key::RightArrow}, 1, 0},
        {{Key::W, Key::DownArrow}, 0, 0},
    };
    for (const AxisCase& c : cases) {
        Runtime runtime;
        for (Key k : c.keys) InputSystem::Current().InjectKey(k, true);
        runtime.Step(kFrame);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        // GetAxis already has its full value after one frame, so a key press does not ramp up.
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    }
}

struct StickCase {
    Vec2 stick;
    float horizontal;
    float vertical;
};

TEST(InputPolling, RawAxesFromTheStickBeyondTheDeadZone) {
    // The length of (0.08, -0.08) is about 0.11 and still rests, while 0.2 already gives a full 1.
    // Being outside the dead zone is not enough for both axes to count: (0.15, 0.9) is far outside
    // it, yet its x reads 0.
    const StickCase cases[] = {
        {{0.1f, 0.0f}, 0, 0},     // inside the dead zone
        {{0.08f, -0.08f}, 0, 0},  // radial: the length counts, not each axis
        {{0.2f, 0.0f}, 1, 0},    {{-0.6f, 0.0f}, -1, 0}, {{0.0f, 1.0f}, 0, 1},  // +y is up
        {{0.15f, 0.9f}, 0, 1},   // mostly up: no sideways drift
        {{0.7f, -0.7f}, 1, -1},  // diagonal
    };
    for (const StickCase& c : cases) {
        Runtime runtime;
        InputSystem& input = InputSystem::Current();
        // No pad is connected explicitly; injecting an axis for id 0 is enough for it to be read.
        input.InjectGamepadAxis(0, GamepadAxis::LeftX, c.stick.x);
        input.InjectGamepadAxis(0, GamepadAxis::LeftY, c.stick.y);
        runtime.Step(kFrame);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.stick.x << "," << c.stick.y;
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.stick.x << "," << c.stick.y;
    }
}

TEST(InputPolling, KeysWinOverTheGamepadAndTheDpadCounts) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    // The stick points fully left against a held D, and the result is the key's 1, not a sum of 0.
    // The dpad still supplies the vertical axis, so a held key does not shut out the whole
    // gamepad.
    input.InjectGamepadAxis(0, GamepadAxis::LeftX, -1.0f);
    input.InjectKey(Key::D, true);
    input.InjectGamepadButton(0, GamepadButton::DpadUp, true);
    runtime.Step(kFrame);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
}

TEST(InputPolling, UnknownAxisReadsZeroAndIsLoggedOnce) {
    Runtime runtime;
    InputTestLog log;
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
    // The second query returns 0 again but adds no line, so code that polls every frame cannot
    // flood the log.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Mentions("\"Mouse X\""));
}

TEST(InputPolling, MouseButtonsByNumber) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.InjectMouseButton(MouseButton::Right, true);
    input.InjectMouseMove({64, 48});
    runtime.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(9));  // no such button: never held
    EXPECT_EQ(Input::mousePosition(), Vec2(64, 48));
}

}  // namespace
