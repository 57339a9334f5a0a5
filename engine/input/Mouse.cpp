/*
 * Holds a pointer's position, motion, scroll and buttons in device slots and exposes them as
 * controls and getters. Motion can arrive in two ways: MoveTo queues a position from which Apply
 * works out the delta, while WritePosition and WriteDelta set the two independently. Other event
 * kinds go to the base class. Button queries compare the current and previous slot values with the
 * same press point.
 */
#include "engine/input/Mouse.h"

#include <string>

namespace engine {
namespace {

// Expects the y slot right after the x slot, as the constructor adds them.
InputValue ReadVec(const std::vector<float>& s, int slot) {
    return InputValue::Vector({s[slot], s[slot + 1]});
}

}  // namespace

Mouse::Mouse(std::string name, std::string layout) : InputDevice(std::move(name), std::move(layout)) {
    // Only the x slot of each pair is stored. Position slots hold their value, while delta and
    // scroll are accumulators that gather what arrives during an update.
    positionSlot_ = AddSlot(InputSlotKind::Position);
    AddSlot(InputSlotKind::Position);
    deltaSlot_ = AddSlot(InputSlotKind::Accumulator);
    AddSlot(InputSlotKind::Accumulator);
    scrollSlot_ = AddSlot(InputSlotKind::Accumulator);
    AddSlot(InputSlotKind::Accumulator);
    for (int& slot : buttonSlot_) slot = AddSlot(InputSlotKind::Button);

    const int p = positionSlot_, d = deltaSlot_, w = scrollSlot_;
    AddControl("position", ControlType::Vector2, [p](const std::vector<float>& s) { return ReadVec(s, p); },
               {"Point"});
    AddControl("position/x", ControlType::Axis,
               [p](const std::vector<float>& s) { return InputValue::Scalar(s[p]); });
    AddControl("position/y", ControlType::Axis,
               [p](const std::vector<float>& s) { return InputValue::Scalar(s[p + 1]); });
    AddControl("delta", ControlType::Vector2, [d](const std::vector<float>& s) { return ReadVec(s, d); });
    AddControl("scroll", ControlType::Vector2, [w](const std::vector<float>& s) { return ReadVec(s, w); },
               {"ScrollHorizontal"});
    AddControl("scroll/x", ControlType::Axis,
               [w](const std::vector<float>& s) { return InputValue::Scalar(s[w]); });
    AddControl("scroll/y", ControlType::Axis,
               [w](const std::vector<float>& s) { return InputValue::Scalar(s[w + 1]); });
    const int left = buttonSlot_[static_cast<int>(MouseButton::Left)];
    AddButtonControl("leftButton", left, {"PrimaryAction"});
    // A second name for the left button's slot, the same name that pen and touchscreen use, so a
    // binding to "press" fits each of these pointers.
    AddButtonControl("press", left);
    AddButtonControl("rightButton", buttonSlot_[static_cast<int>(MouseButton::Right)], {"SecondaryAction"});
    AddButtonControl("middleButton", buttonSlot_[static_cast<int>(MouseButton::Middle)]);
    AddButtonControl("backButton", buttonSlot_[static_cast<int>(MouseButton::Back)]);
    AddButtonControl("forwardButton", buttonSlot_[static_cast<int>(MouseButton::Forward)]);
}

Vec2 Mouse::position() const {
    return {Current(positionSlot_), Current(positionSlot_ + 1)};
}
Vec2 Mouse::delta() const {
    return {Current(deltaSlot_), Current(deltaSlot_ + 1)};
}
Vec2 Mouse::scroll() const {
    return {Current(scrollSlot_), Current(scrollSlot_ + 1)};
}

bool Mouse::IsPressed(MouseButton button) const {
    // Count is the size of buttonSlot_, so indexing with it would run past the end.
    if (button == MouseButton::Count) return false;
    return Current(buttonSlot_[static_cast<int>(button)]) >= kDefaultPressPoint;
}

bool Mouse::WasPressedThisFrame(MouseButton button) const {
    if (button == MouseButton::Count) return false;
    const int s = buttonSlot_[static_cast<int>(button)];
    return Current(s) >= kDefaultPressPoint && Previous(s) < kDefaultPressPoint;
}

bool Mouse::WasReleasedThisFrame(MouseButton button) const {
    if (button == MouseButton::Count) return false;
    const int s = buttonSlot_[static_cast<int>(button)];
    return Current(s) < kDefaultPressPoint && Previous(s) >= kDefaultPressPoint;
}

void Mouse::MoveTo(Vec2 windowPixels) {
    // Queued as a kind of its own because the motion depends on the position at the time the event
    // is applied, which may differ from the one now.
    Queue({.kind = InputDeviceEvent::Kind::MoveTo,
           .slot = positionSlot_,
           .count = 2,
           .x = windowPixels.x,
           .y = windowPixels.y});
}

void Mouse::WritePosition(Vec2 windowPixels) {
    QueueSet2(positionSlot_, windowPixels);
}
void Mouse::WriteDelta(Vec2 pixels) {
    // Set, not added: it replaces the delta gathered so far, whereas WriteScroll adds to the
    // scroll.
    QueueSet2(deltaSlot_, pixels);
}
void Mouse::WriteScroll(Vec2 notches) {
    QueueAdd2(scrollSlot_, notches);
}

void Mouse::WriteButton(MouseButton button, bool down) {
    if (button == MouseButton::Count) return;
    QueueSet(buttonSlot_[static_cast<int>(button)], down ? 1.0f : 0.0f);
}

// Turns a queued move into a position and a delta. Two moves in one update, from (100, 50) to
// (110, 45) and on to (115, 45), leave a delta of (15, -5).
InputDevice::ApplyResult Mouse::Apply(const InputDeviceEvent& e) {
    if (e.kind != InputDeviceEvent::Kind::MoveTo) return InputDevice::Apply(e);
    // Read before the writes below, which overwrite it; afterwards the difference would be zero.
    const Vec2 old = position();
    bool used = WriteSlot(positionSlot_, e.x);
    // Uses |= so that y is written even when x already counted as use. The delta writes do not
    // affect the result.
    used |= WriteSlot(positionSlot_ + 1, e.y);
    WriteSlot(deltaSlot_, Current(deltaSlot_) + (e.x - old.x));
    WriteSlot(deltaSlot_ + 1, Current(deltaSlot_ + 1) + (e.y - old.y));
    return used ? ApplyResult::Used : ApplyResult::Applied;
}

}  // namespace engine
