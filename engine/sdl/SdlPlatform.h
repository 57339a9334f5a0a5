#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/sdl/SdlRenderDevice.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct SdlPlatformOptions {
    std::string title = "Isleborn";
    /// Window (or offscreen surface) size in pixels.
    int width = 1280;
    int height = 720;
    /// Borderless fullscreen at the desktop's resolution.
    bool fullscreen = false;
    /// No window at all: the SDL dummy video driver and a software renderer drawing offscreen,
    /// so screenshots still work on machines without a display.
    bool headless = false;
    bool vsync = false;
    /// A gamecontrollerdb.txt with extra controller mappings; empty or missing uses SDL's own.
    std::string controllerMappingFile;
};

/// The platform over SDL2: a window (or an offscreen surface when headless), its renderer, the
/// event loop and the system services. It starts SDL's video, events and game controller
/// subsystems and shuts SDL down when destroyed. Audio and fonts are plugged in with SetAudio
/// and SetFonts; they are destroyed before SDL is shut down.
class SdlPlatform : public Platform {
public:
    /// Opens the window and its renderer; nullptr (and a logged reason) if SDL cannot start.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Reads every pending SDL event: each goes to the current runtime's input system (through
    /// SdlInput::HandleEvent) and then to `eventHook`; a resize updates Screen. Returns false
    /// once the window was asked to close.
    bool PumpEvents() override;
    RenderDevice* Renderer() override { return device_.get(); }
    AudioDevice* Audio() override { return audio_.get(); }
    FontRasterizer* Fonts() override { return fonts_.get(); }
    /// Seconds from SDL's high-resolution counter, since the platform was created.
    double MonotonicSeconds() override;
    void SleepSeconds(double seconds) override;
    /// Opens http and https addresses with the system's browser (SDL_OpenURL, no shell).
    /// Anything else, or an address with spaces or control characters, is refused and logged.
    bool OpenUrl(const std::string& url) override;
    /// SDL's platform name with the processor count and memory, e.g. "Linux (8 CPUs, 15890 MB)".
    std::string DeviceModel() const override;
    /// Handheld on Android and iOS, Desktop on Linux, Windows and macOS, else Unknown.
    DeviceType GetDeviceType() const override;
    void SetSystemCursorVisible(bool visible) override;
    void WarpMouse(Vec2 windowPixels) override;
    void SetTextInputActive(bool active) override;

    /// The platform owns what is set here; a new one replaces (and destroys) the old.
    void SetAudio(std::unique_ptr<AudioDevice> audio);
    void SetFonts(std::unique_ptr<FontRasterizer> fonts);

    /// Called with every SDL event PumpEvents reads, quit and window events included, after the
    /// input system has seen it (tools, debugging). Optional.
    std::function<void(const SDL_Event&)> eventHook;

    SdlRenderDevice& Device() { return *device_; }
    /// The window, or nullptr when headless.
    SDL_Window* Window() const { return window_; }
    bool Headless() const { return window_ == nullptr; }

    /// Use Create; the tag keeps construction inside it.
    struct CreateTag {
        explicit CreateTag() = default;
    };
    explicit SdlPlatform(CreateTag);

private:
    void UpdateScreen();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<FontRasterizer> fonts_;
    uint64_t counterStart_ = 0;
    double counterFrequency_ = 1.0;
    bool closeRequested_ = false;
};

}  // namespace engine
