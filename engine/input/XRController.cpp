/*
 * Lays out the value slots of a tracked hand controller and publishes them as named controls, all
 * in the constructor: two vector controls assembled from runs of slots, and four buttons with one
 * slot each.
 */
#include "engine/input/XRController.h"

namespace engine {

XRController::XRController(std::string name) : InputDevice(std::move(name), "XRController") {
    // Slots must be added in this order: three for position, then four for rotation. The readers
    // below index onward from the first slot of each run, so inserting another slot within a run
    // would shift their components.
    const int pos = AddSlot(InputSlotKind::Position);
    AddSlot(InputSlotKind::Position);
    AddSlot(InputSlotKind::Position);
    const int rot = AddSlot(InputSlotKind::Position);
    for (int i = 1; i < 4; ++i) AddSlot(InputSlotKind::Position);
    AddControl("devicePosition", ControlType::Vector3, [pos](const std::vector<float>& s) {
        return InputValue{ControlType::Vector3, s[pos], s[pos + 1], s[pos + 2], 0.0f};
    });
    AddControl("deviceRotation", ControlType::Quaternion, [rot](const std::vector<float>& s) {
        return InputValue{ControlType::Quaternion, s[rot], s[rot + 1], s[rot + 2], s[rot + 3]};
    });
    AddButtonControl("trigger", AddSlot(InputSlotKind::Button), {"PrimaryTrigger"});
    AddButtonControl("grip", AddSlot(InputSlotKind::Button));
    AddButtonControl("primaryButton", AddSlot(InputSlotKind::Button), {"PrimaryAction"});
    AddButtonControl("secondaryButton", AddSlot(InputSlotKind::Button), {"SecondaryAction"});
}

}  // namespace engine
