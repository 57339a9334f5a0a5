/*
 * Turns queued input events into per-frame state and checks what each frame reports. A test
 * creates a Runtime, fetches its InputSystem through Current(), injects events, advances one frame
 * with Step, then reads the static Input queries or the device objects. Injected events take
 * effect only in a step, so the order inject, step, read matters throughout. Connecting, adding
 * and removing devices is different: lookups see that at once.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Holds the three answers for one key as a single value, so expecting {true, true, false} also
// proves that no release was reported in that frame.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};
// Lets a failed EXPECT_EQ print the three flags by name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}
Edges KeyEdges(Key key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

TEST(InputFrames, KeyIsHeldPressedAndReleasedAcrossFrames) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.InjectKey(Key::E, true);
    runtime.Step(kFrame);
    EXPECT_EQ(KeyEdges(Key::E), (Edges{true, true, false}));
    runtime.Step(kFrame);
    EXPECT_EQ(KeyEdges(Key::E), (Edges{true, false, false}));
    input.InjectKey(Key::E, false);
    runtime.Step(kFrame);
    EXPECT_EQ(KeyEdges(Key::E), (Edges{false, false, true}));
    runtime.Step(kFrame);
    EXPECT_EQ(KeyEdges(Key::E), (Edges{false, false, false}));
}

TEST(InputFrames, StateChangesOnlyAtTheNextUpdate) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    // Runs one empty frame first, so the injection falls between two updates and not before the
    // very first.
    runtime.Step(kFrame);
    input.InjectKey(Key::Q, true);
    EXPECT_FALSE(Input::GetKey(Key::Q));  // mid-frame injection waits for the next frame
    runtime.Step(kFrame);
    EXPECT_TRUE(Input::GetKeyDown(Key::Q));
}

TEST(InputFrames, PressAndReleaseWithinOneFrameIsAPressThenARelease) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.InjectKey(Key::Escape, true);
    input.InjectKey(Key::Escape, false);
    input.InjectKey(Key::Escape, true);  // a second tap before the frame: waits its turn
    input.InjectKey(Key::Escape, false);
    // Four queued changes take four frames, because a key changes at most once per frame. The
    // second tap therefore goes down in frame three, and the fifth row shows that nothing is left
    // in the queue.
    const Edges expected[] = {{true, true, false},
                              {false, false, true},
                              {true, true, false},
                              {false, false, true},
                              {false, false, false}};
    for (const Edges& e : expected) {
        runtime.Step(kFrame);
        EXPECT_EQ(KeyEdges(Key::Escape), e) << "frame " << Time::frameCount;
    }
}

TEST(InputFrames, QuickMouseClickAndQuickTapAreNotLost) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.InjectMouseButton(MouseButton::Left, true);
    input.InjectMouseButton(MouseButton::Left, false);
    // The 3 is the finger's id, not an index: the touch is read back as GetTouch(0), the first
    // entry in the list.
    input.InjectTouch(3, {10, 20}, true);
    input.InjectTouch(3, {12, 20}, false);
    runtime.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // An ASSERT, so the test stops here when the list is empty and never asks for an entry that is
    // not there.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    runtime.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // An ended touch is still counted in the frame that reports its end, and leaves the list one
    // frame later.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch carries the release position (12, 20), not the (10, 20) where it began.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(12, 20));
    runtime.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputFrames, TouchesKeepTheirControlWhileDown) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.InjectTouch(100, {10, 10}, true);
    input.InjectTouch(200, {50, 50}, true);
    runtime.Step(kFrame);
    // Finger 100 lifts in the same frame in which finger 200 moves. Finger 200 must stay in
    // control 1 and not slide down into the one being freed.
    input.InjectTouch(100, {10, 10}, false);
    input.InjectTouch(200, {60, 55}, true);
    runtime.Step(kFrame);
    Touchscreen& screen = input.touchscreen();
    EXPECT_EQ(screen.TouchAt(0).phase, TouchPhase::Ended);
    EXPECT_EQ(screen.TouchAt(1).fingerId, 200);
    EXPECT_EQ(screen.TouchAt(1).phase, TouchPhase::Moved);
    // The delta runs from the last frame's position: (60, 55) minus (50, 50) is (10, 5).
    EXPECT_EQ(screen.TouchAt(1).deltaPosition, Vec2(10, 5));
    // A new finger may take the freed control only once its release has been seen.
    input.InjectTouch(300, {5, 5}, true);
    runtime.Step(kFrame);
    EXPECT_EQ(screen.TouchAt(0).fingerId, 300);
    EXPECT_EQ(screen.TouchAt(0).phase, TouchPhase::Began);
}

TEST(InputFrames, DeltasScrollAndTextLastOneFrame) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    // Sets the starting position in a frame of its own, so the delta checked below counts from
    // (100, 100).
    input.InjectMouseMove({100, 100});
    runtime.Step(kFrame);
    input.InjectMouseMove({110, 95});
    input.InjectMouseMove({130, 90});
    input.InjectScroll({0, 1});
    input.InjectScroll({0, 1});
    // Text injected in separate calls is joined in order, and the two bytes of the second
    // character must stay together.
    input.InjectText("h");
    input.InjectText("\xC3\xA9");  // é
    runtime.Step(kFrame);
    EXPECT_EQ(input.mouse().position(), Vec2(130, 90));
    // Both moves merge into one delta from the last frame: 130 - 100 = 30 and 90 - 100 = -10. The
    // two scroll events are likewise summed to (0, 2).
    EXPECT_EQ(input.mouse().delta(), Vec2(30, -10));
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 2));
    EXPECT_EQ(input.TextThisFrame(), "h\xC3\xA9");
    runtime.Step(kFrame);
    // The position persists without new events, while delta, scroll and text start again from zero
    // or empty.
    EXPECT_EQ(input.mouse().position(), Vec2(130, 90));
    EXPECT_EQ(input.mouse().delta(), Vec2(0, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
    EXPECT_EQ(input.TextThisFrame(), "");
}

TEST(InputFrames, KeyRepeatCountsForTextEditing) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.InjectKey(Key::Backspace, true);
    runtime.Step(kFrame);
    // The first press counts as a repeat too, so text editing can use this one query for both.
    // Merely holding the key, as in the next frame, does not count.
    EXPECT_TRUE(input.keyboard().WasRepeatedThisFrame(Key::Backspace));
    runtime.Step(kFrame);
    EXPECT_FALSE(input.keyboard().WasRepeatedThisFrame(Key::Backspace));
    input.InjectKeyRepeat(Key::Backspace);
    input.InjectKeyRepeat(Key::Backspace);
    runtime.Step(kFrame);
    EXPECT_TRUE(input.keyboard().WasRepeatedThisFrame(Key::Backspace));
    // Two repeats that arrive in one frame are counted separately, so a text field can delete two
    // characters. Neither is a new press, hence the false GetKeyDown below.
    EXPECT_EQ(input.keyboard().PressCountThisFrame(Key::Backspace), 2);
    EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
}

TEST(InputFrames, RemovedDevicesRestAndComeBack) {
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    Gamepad& pad = input.ConnectGamepad(4, "Test Pad");
    EXPECT_EQ(input.FindDevice("Gamepad"), &pad);
    EXPECT_EQ(pad.displayName(), "Test Pad");
    input.InjectGamepadButton(4, GamepadButton::South, true);
    runtime.Step(kFrame);
    EXPECT_TRUE(pad.IsPressed(GamepadButton::South));

    input.InjectGamepadButton(4, GamepadButton::North, true);  // queued, then the pad goes
    input.DisconnectGamepad(4);
    runtime.Step(kFrame);
    EXPECT_FALSE(pad.IsPressed(GamepadButton::North));
    EXPECT_EQ(input.FindDevice("Gamepad"), nullptr);
    EXPECT_EQ(input.CurrentGamepad(), nullptr);
    // South was held when the pad went away. Disconnecting releases it, so no button stays stuck
    // on a device that is gone.
    EXPECT_FALSE(pad.IsPressed(GamepadButton::South));
    // A path that matches no connected device reads as zero.
    EXPECT_TRUE(input.ReadValue("<Gamepad>/buttonSouth").IsZero());

    // Reconnecting id 4 returns the earlier object, so a reference kept across the disconnection
    // still refers to the live pad.
    EXPECT_EQ(&input.ConnectGamepad(4), &pad);  // the same device object again
    EXPECT_EQ(input.CurrentGamepad(), &pad);
    Gamepad& second = input.ConnectGamepad(5);
    // The first pad answers to the plain name "Gamepad"; the next one gets a number added.
    EXPECT_EQ(second.name(), "Gamepad1");

    Mouse& virtualMouse = input.AddVirtualMouse();
    // Removal takes the mouse out of lookup but does not destroy it, so the same reference can be
    // added again.
    input.RemoveDevice(virtualMouse);
    EXPECT_EQ(input.FindDevice("VirtualMouse"), nullptr);
    input.AddDevice(virtualMouse);
    EXPECT_EQ(input.FindDevice("VirtualMouse"), &virtualMouse);
    EXPECT_EQ(virtualMouse.layout(), "VirtualMouse");
}

TEST(InputFrames, EachRuntimeHasItsOwnInput) {
    {
        // This runtime ends with A still held, so state leaking into the next one would show up as
        // a held key there.
        Runtime runtime;
        InputSystem::Current().InjectKey(Key::A, true);
        runtime.Step(kFrame);
        EXPECT_TRUE(Input::GetKey(Key::A));
    }
    Runtime fresh;
    fresh.Step(kFrame);
    EXPECT_FALSE(Input::GetKey(Key::A));
}

}  // namespace
