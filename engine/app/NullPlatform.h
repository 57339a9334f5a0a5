#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/render/NullRenderDevice.h"

namespace engine {

/// A platform with no operating system behind it, for tests and tools: a NullRenderDevice,
/// no audio and no fonts unless set, a simulated monotonic clock that only moves when slept on
/// or advanced, and OpenUrl that records the address instead of opening it.
class NullPlatform : public Platform {
public:
    explicit NullPlatform(int width = 1280, int height = 720);
    ~NullPlatform() override;

    /// Returns false once RequestClose was called (as a closed window would).
    bool PumpEvents() override;
    RenderDevice* Renderer() override { return &renderer_; }
    AudioDevice* Audio() override { return audio_.get(); }
    FontRasterizer* Fonts() override { return fonts_.get(); }
    /// Simulated seconds: starts at 0 and moves only through SleepSeconds and AdvanceClock.
    double MonotonicSeconds() override { return clock_; }
    /// Returns at once, moving the simulated clock on by `seconds`.
    void SleepSeconds(double seconds) override;
    /// Records the address; true for http and https addresses, false (not recorded) otherwise.
    bool OpenUrl(const std::string& url) override;
    std::string DeviceModel() const override { return "Null"; }
    DeviceType GetDeviceType() const override { return DeviceType::Desktop; }
    void SetSystemCursorVisible(bool visible) override { cursorVisible_ = visible; }
    void WarpMouse(Vec2 windowPixels) override { lastWarp_ = windowPixels; }
    void SetTextInputActive(bool active) override { textInputActive_ = active; }

    NullRenderDevice& Device() { return renderer_; }
    /// Plugs in an audio output or a font rasterizer (null ones in tests); the platform owns them.
    void SetAudio(std::unique_ptr<AudioDevice> audio);
    void SetFonts(std::unique_ptr<FontRasterizer> fonts);
    /// Moves the simulated clock on by `seconds` (the time a frame's work "took").
    void AdvanceClock(double seconds);
    /// Makes the next PumpEvents return false.
    void RequestClose() { closeRequested_ = true; }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    bool CursorVisible() const { return cursorVisible_; }
    Vec2 LastWarp() const { return lastWarp_; }
    bool TextInputActive() const { return textInputActive_; }
    int PumpCount() const { return pumps_; }

private:
    NullRenderDevice renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<FontRasterizer> fonts_;
    double clock_ = 0.0;
    bool closeRequested_ = false;
    std::vector<std::string> openedUrls_;
    bool cursorVisible_ = true;
    Vec2 lastWarp_{};
    bool textInputActive_ = false;
    int pumps_ = 0;
};

}  // namespace engine
