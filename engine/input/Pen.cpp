/*
 * Declares the slots and controls of a pen, so that bindings to its layout resolve; values reach
 * the controls only through the slots added here. "tip" and "press" read one slot, which makes the
 * tip act as the primary button.
 */
#include "engine/input/Pen.h"

namespace engine {

Pen::Pen(std::string name) : InputDevice(std::move(name), "Pen") {
    // Only x is kept; y is read at x + 1, so the two position slots must stay adjacent.
    const int x = AddSlot(InputSlotKind::Position);
    AddSlot(InputSlotKind::Position);
    const int tip = AddSlot(InputSlotKind::Button);
    const int eraser = AddSlot(InputSlotKind::Button);
    const int pressure = AddSlot(InputSlotKind::Axis);
    const int barrel = AddSlot(InputSlotKind::Button);
    AddControl("position", ControlType::Vector2,
               [x](const std::vector<float>& s) {
                   return InputValue::Vector({s[x], s[x + 1]});
               },
               {"Point"});
    AddButtonControl("tip", tip, {"PrimaryAction"});
    AddButtonControl("press", tip);
    AddButtonControl("eraser", eraser);
    AddControl("pressure", ControlType::Axis,
               [pressure](const std::vector<float>& s) { return InputValue::Scalar(s[pressure]); });
    AddButtonControl("barrel1", barrel);
}

}  // namespace engine
