/*
 * Implements the engine's platform services on SDL2: start-up, window and renderer, event pump,
 * clock and system calls. Create starts SDL, then builds the platform object, then the window and
 * render device, so that the destructor can undo a half-finished start. After that, each
 * PumpEvents call drains SDL's queue, hands the events to SdlInput and keeps the shared Screen
 * size in step with the renderer.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/SdlInput.h"
#include "engine/ui/FontRasterizer.h"

namespace engine {
namespace {

bool IsWebAddress(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    // Bytes are read as unsigned so that UTF-8 bytes above 0x7f are not taken for negative values
    // below 0x20; only spaces, control characters and delete are rejected.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options) {
    // SDL reads this hint while starting video, so it has to be set before SDL_Init.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error("Cannot start SDL: {}", SDL_GetError());
        return nullptr;
    }
    // Started apart from the required subsystems, so a failure here costs only gamepads and not
    // the whole start.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("No game controller support: {}", SDL_GetError());
    }
    SdlInput::Init(options.controllerMappingFile);

    // From here on the object owns the shutdown: a return of nullptr below destroys it, and its
    // destructor calls SDL_Quit.
    auto platform = std::make_unique<SdlPlatform>(CreateTag{});
    platform->counterStart_ = SDL_GetPerformanceCounter();
    platform->counterFrequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    int width = std::max(options.width, 1);
    int height = std::max(options.height, 1);
    std::string error;
    if (options.headless) {
        platform->device_ = SdlRenderDevice::CreateOffscreen(width, height, error);
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        platform->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!platform->window_) {
            Log::Error("Cannot open a {}x{} window: {}", width, height, SDL_GetError());
            return nullptr;  // the destructor shuts SDL down
        }
        platform->device_ = SdlRenderDevice::CreateForWindow(platform->window_, options.vsync, error);
    }
    if (!platform->device_) {
        Log::Error("Cannot create a renderer: {}", error);
        return nullptr;
    }
    Log::Info("Renderer: {} ({}x{}){}", platform->device_->DriverName(), platform->device_->Width(),
              platform->device_->Height(), options.headless ? ", headless" : "");
    float dpi = 0.0f;
    // Screen::dpi keeps its earlier value when SDL cannot tell the display's density.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::dpi = dpi;
    platform->UpdateScreen();
    return platform;
}

SdlPlatform::SdlPlatform(CreateTag) {}

SdlPlatform::~SdlPlatform() {
    // Whatever was plugged in may hold SDL resources: release it while SDL is still up.
    fonts_.reset();
    audio_.reset();
    device_.reset();
    // The renderer draws into this window, so the device above has to go first.
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::SetAudio(std::unique_ptr<AudioDevice> audio) {
    audio_ = std::move(audio);
}

void SdlPlatform::SetFonts(std::unique_ptr<FontRasterizer> fonts) {
    fonts_ = std::move(fonts);
}

void SdlPlatform::UpdateScreen() {
    if (!device_) return;
    Screen::width = device_->Width();
    Screen::height = device_->Height();
}

bool SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // closeRequested_ is not reset here, so once a quit event is seen, later calls return
        // false too.
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateScreen();
        // Without a current runtime there is no input system to feed, but the event is still read
        // and passed to eventHook.
        if (Runtime::HasCurrent()) SdlInput::HandleEvent(event, InputSystem::Current());
        if (eventHook) eventHook(event);
    }
    return !closeRequested_;
}

double SdlPlatform::MonotonicSeconds() {
    // Subtracts as integers before converting, so a large counter value loses no precision;
    // 2,500,000 counts at 1,000,000 per second give 2.5.
    return static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) / counterFrequency_;
}

void SdlPlatform::SleepSeconds(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open '{}': only plain http and https addresses are opened", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlPlatform::DeviceModel() const {
    return fmt::format("{} ({} CPUs, {} MB)", SDL_GetPlatform(), SDL_GetCPUCount(), SDL_GetSystemRAM());
}

DeviceType SdlPlatform::GetDeviceType() const {
    std::string platform = SDL_GetPlatform();
    if (platform == "Android" || platform == "iOS") return DeviceType::Handheld;
    if (platform == "Linux" || platform == "Windows" || platform == "Mac OS X" || platform == "FreeBSD") {
        return DeviceType::Desktop;
    }
    return DeviceType::Unknown;
}

void SdlPlatform::SetSystemCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::WarpMouse(Vec2 windowPixels) {
    // Headless there is no window and the call does nothing. Fractions are cut off, so 10.9
    // becomes 10.
    if (window_)
        SDL_WarpMouseInWindow(window_, static_cast<int>(windowPixels.x), static_cast<int>(windowPixels.y));
}

void SdlPlatform::SetTextInputActive(bool active) {
    if (!window_) return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine
