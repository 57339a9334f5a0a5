#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace engine {

class InputSystem;
class InputDevice;

/// How a state slot of a device behaves within an input update.
enum class InputSlotKind : uint8_t {
    Button,       // 0..1, pressed at the press point; a second press/release in one update waits
    Axis,         // -1..1 centred value (stick axes)
    Position,     // absolute value (pointer coordinates)
    Accumulator,  // summed over an update, then back to 0 (deltas, scroll)
    Silent,       // bookkeeping that never counts as use (touch ids)
};

/// A state change waiting for the next input update. Devices queue these from their Write
/// calls; the input system applies them in arrival order at the start of a frame.
struct InputDeviceEvent {
    enum class Kind : uint8_t { Set, Add, MoveTo, Touch };
    InputDevice* device = nullptr;
    Kind kind = Kind::Set;
    int slot = 0;
    int count = 1;  // Set/Add: 1 or 2 consecutive slots (x, then y)
    float x = 0.0f;
    float y = 0.0f;
    int64_t finger = 0;  // Touch: the platform's finger id
    bool down = false;   // Touch: finger on the screen
};

/// An input device: its layout name (what "<Layout>" in a path matches), a unique device name,
/// its controls and its state. State changes only at input updates (InputSystem::BeginFrame);
/// between updates every read returns the same value. Devices are created and owned by the
/// input system and stay valid until it is destroyed, even after RemoveDevice.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    /// The unique name, e.g. "Keyboard", "Gamepad", "Gamepad1", "VirtualMouse".
    const std::string& name() const { return name_; }
    /// The layout, e.g. "Keyboard", "Gamepad", "VirtualMouse".
    const std::string& layout() const { return layout_; }
    /// A name for people ("Xbox Controller"); the device name when the platform gives none.
    const std::string& displayName() const { return displayName_.empty() ? name_ : displayName_; }
    /// Unique within the input system, assigned when the device is created.
    int deviceId() const { return deviceId_; }
    /// True while the device takes part in input (added and not removed).
    bool added() const { return added_; }
    /// True for devices that move a pointer (mice, the software mouse, touchscreens, pens).
    virtual bool IsPointer() const { return false; }

    const std::vector<InputControl>& Controls() const { return controls_; }
    /// The control with exactly this path (case-insensitive), or nullptr.
    const InputControl* FindControl(std::string_view path) const;
    InputValue ReadValue(const InputControl& control) const { return control.read(current_); }
    InputValue ReadPreviousValue(const InputControl& control) const { return control.read(previous_); }

    /// Increases with every use of any device; 0 if this device was never used. A use is a real
    /// change: a press or release, a move, a scroll, a stick pushed beyond a quarter.
    uint64_t lastUseSequence() const { return lastUse_; }
    /// True if the device was used in the latest input update.
    bool WasUsedThisFrame() const;

protected:
    InputDevice(std::string name, std::string layout);

    int AddSlot(InputSlotKind kind);
    /// Adds a control; returns its index in Controls().
    int AddControl(std::string path, ControlType type,
                   std::function<InputValue(const std::vector<float>&)> read,
                   std::vector<std::string> usages = {});
    /// Adds a button control reading one Button slot.
    int AddButtonControl(std::string path, int slot, std::vector<std::string> usages = {});

    float Current(int slot) const { return current_[slot]; }
    float Previous(int slot) const { return previous_[slot]; }
    bool SlotChangedEdge(int slot) const { return edge_[slot] != 0; }

    /// Queues a change for the next input update (ignored for devices outside a system).
    void Queue(InputDeviceEvent event);
    void QueueSet(int slot, float value);
    void QueueSet2(int slot, Vec2 value);
    void QueueAdd2(int slot, Vec2 value);

    enum class ApplyResult { Applied, Used, Deferred };
    /// Applies a queued change. Set and Add are handled here; subclasses handle their own kinds.
    virtual ApplyResult Apply(const InputDeviceEvent& event);
    /// Low-level slot writes for subclasses' Apply: return true when the write is a use.
    bool WriteSlot(int slot, float value);
    void MarkEdge(int slot) { edge_[slot] = 1; }
    bool Blocked(int slot) const { return blocked_[slot] != 0; }
    void Block(int slot) { blocked_[slot] = 1; }
    /// Called when a new update begins, after previous state is saved.
    virtual void OnBeginUpdate() {}
    /// Called when the device is removed: state returns to rest.
    virtual void OnReset() {}

    std::string displayName_;

private:
    friend class InputSystem;
    void BeginUpdate(uint64_t update);
    void ResetState();

    std::string name_;
    std::string layout_;
    int deviceId_ = 0;
    bool added_ = false;
    InputSystem* system_ = nullptr;
    std::vector<InputSlotKind> kinds_;
    std::vector<float> current_;
    std::vector<float> previous_;
    std::vector<uint8_t> edge_;     // a Button slot changed pressed state in this update
    std::vector<uint8_t> blocked_;  // later changes of this slot wait for the next update
    std::vector<InputControl> controls_;
    uint64_t lastUse_ = 0;
    uint64_t lastUseUpdate_ = 0;
    uint64_t currentUpdate_ = 0;
};

}  // namespace engine
