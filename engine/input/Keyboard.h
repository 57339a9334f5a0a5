#pragma once

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

/// The keyboard. Controls are named after the keys ("<Keyboard>/w", "<Keyboard>/upArrow",
/// "<Keyboard>/enter"), plus "anyKey". Enter carries the usage "Submit" and Escape "Cancel".
class Keyboard : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard");

    /// Held as of the latest input update.
    bool IsPressed(Key key) const;
    /// Went down in the latest input update.
    bool WasPressedThisFrame(Key key) const;
    /// Went up in the latest input update.
    bool WasReleasedThisFrame(Key key) const;
    /// Went down, or the system repeated it while held, in the latest update (text editing).
    bool WasRepeatedThisFrame(Key key) const;
    /// Presses plus system repeats of the key in the latest update (Backspace presses for
    /// text editing).
    int PressCountThisFrame(Key key) const;
    /// Any key held.
    bool AnyKeyPressed() const;
    const InputControl& KeyControl(Key key) const;

    /// Queues a key change for the next input update.
    void WriteKey(Key key, bool down);
    /// Queues an auto-repeat of a held key (the platform's key repeat).
    void WriteKeyRepeat(Key key);

private:
    int keySlot_[kKeyCount];
    int repeatSlot_[kKeyCount];
    int keyControl_[kKeyCount];
};

}  // namespace engine
