/*
 * Checks the single pointer that InputSystem::Pointer() derives from the mouse, touches and the
 * software mouse. The device used last supplies it, and it stays invalid until one has been used.
 * The first test hands the pointer from mouse to touch to software mouse and back, so each part of
 * it builds on the state left by the parts before.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(PointerState, FollowsTheLastUsedPointerDevice) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    runtime.Step(kFrame);
    EXPECT_FALSE(input.Pointer().valid);

    input.InjectMouseMove({100, 50});
    input.InjectMouseButton(MouseButton::Left, true);
    input.InjectScroll({0, -1});
    runtime.Step(kFrame);
    // This is a copy of one frame's state, so it has to be fetched again after each step.
    PointerState p = input.Pointer();
    EXPECT_TRUE(p.valid);
    EXPECT_EQ(p.position, Vec2(100, 50));
    EXPECT_TRUE(p.down);
    EXPECT_TRUE(p.pressedThisFrame);
    EXPECT_EQ(p.scroll, Vec2(0, -1));

    input.InjectTouch(9, {400, 300}, true);
    runtime.Step(kFrame);
    p = input.Pointer();
    EXPECT_EQ(p.position, Vec2(400, 300));
    EXPECT_TRUE(p.pressedThisFrame);
    // The mouse's scroll from the frame before does not carry over to the finger.
    EXPECT_EQ(p.scroll, Vec2(0, 0));
    input.InjectTouch(9, {410, 305}, false);
    runtime.Step(kFrame);
    p = input.Pointer();
    // The release frame already uses the position where the finger lifted, not where it went down.
    EXPECT_EQ(p.position, Vec2(410, 305));
    EXPECT_FALSE(p.down);
    EXPECT_TRUE(p.releasedThisFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(input.Pointer().position, Vec2(410, 305));  // a lifted finger leaves the pointer there

    Mouse& cursor = input.AddVirtualMouse();
    cursor.WritePosition({20, 30});
    runtime.Step(kFrame);
    EXPECT_EQ(input.Pointer().position, Vec2(20, 30));
    // Rewriting the same state each frame is not use: the real mouse takes over when it moves.
    input.InjectMouseMove({101, 50});
    cursor.WritePosition({20, 30});
    runtime.Step(kFrame);
    // A move of one unit, from (100, 50) to (101, 50), is enough to take the pointer back.
    EXPECT_EQ(input.Pointer().position, Vec2(101, 50));
    // The left button pressed at the start was never released, so the pointer is down again once
    // the real mouse owns it.
    EXPECT_TRUE(input.Pointer().down);
}

TEST(PointerState, SoftwareMouseWrittenStateIsReadThroughItsPath) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    Mouse& cursor = input.AddVirtualMouse("VirtualMouse");
    // State is written straight to the device instead of being injected, yet the step still turns
    // it into frame state, including the press edge checked below.
    cursor.WritePosition({640, 360});
    cursor.WriteDelta({4, -2});
    cursor.WriteButton(MouseButton::Left, true);
    runtime.Step(kFrame);
    EXPECT_EQ(input.ReadValue("<VirtualMouse>/position").AsVec2(), Vec2(640, 360));
    EXPECT_EQ(input.ReadValue("<VirtualMouse>/delta").AsVec2(), Vec2(4, -2));
    EXPECT_TRUE(input.ReadValue("<VirtualMouse>/leftButton").AsButton());
    EXPECT_EQ(input.mouse().position(), Vec2(0, 0));  // the real mouse is untouched
    const PointerState p = input.Pointer();
    EXPECT_EQ(p.position, Vec2(640, 360));
    EXPECT_TRUE(p.pressedThisFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(cursor.delta(), Vec2(0, 0));  // a delta lasts one update
    EXPECT_EQ(cursor.position(), Vec2(640, 360));

    input.RemoveDevice(cursor);
    runtime.Step(kFrame);
    // The removed device was the pointer's source. Its last position must not linger, so the
    // pointer becomes invalid again.
    EXPECT_FALSE(input.Pointer().valid);  // nothing else was used
    EXPECT_TRUE(input.ReadValue("<VirtualMouse>/position").IsZero());
}

}  // namespace
