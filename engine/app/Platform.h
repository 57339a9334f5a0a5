#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class RenderDevice;
class AudioDevice;
class FontRasterizer;

/// What kind of device the game runs on, as the game's platform rules ask.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// Everything the engine needs from the operating system: a window and renderer, events,
/// audio output, fonts, real time, and a few system services. The SDL backend implements it
/// for real; the null platform stands in for tests and runs without any device.
class Platform {
public:
    virtual ~Platform() = default;

    /// Reads the pending OS events into the input system (call once per frame, before the step).
    /// Returns false once the user has asked to close the window.
    virtual bool PumpEvents() = 0;
    /// The renderer, or nullptr when nothing is drawn.
    virtual RenderDevice* Renderer() = 0;
    /// The audio output, or nullptr when there is none.
    virtual AudioDevice* Audio() = 0;
    /// The font rasterizer, or nullptr (text is then laid out but not drawn).
    virtual FontRasterizer* Fonts() = 0;
    /// Monotonic real time in seconds, for frame pacing.
    virtual double MonotonicSeconds() = 0;
    /// Sleeps the thread for frame pacing; the null platform returns at once.
    virtual void SleepSeconds(double seconds) = 0;
    /// Opens a web address in the system browser. Only http and https addresses are opened.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string DeviceModel() const = 0;
    virtual DeviceType GetDeviceType() const = 0;
    /// Shows or hides the operating system's mouse cursor.
    virtual void SetSystemCursorVisible(bool visible) {}
    /// Moves the real mouse pointer to a window position in pixels (origin top-left).
    virtual void WarpMouse(Vec2 windowPixels) {}
    /// Starts or stops text entry (on-screen keyboard on phones, IME on desktops).
    virtual void SetTextInputActive(bool active) {}
};

}  // namespace engine
