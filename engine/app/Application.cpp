/*
 * Drives the frame loop on top of a platform and a runtime. Each frame pumps events, steps the
 * runtime by a measured or fixed time, draws through the registered passes, then sleeps off what
 * is left of the frame budget. The static services forward to the platform of the application
 * constructed last, and Current may only be called while one exists.
 */
#include "engine/app/Application.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Application* Application::current_ = nullptr;
int Application::targetFrameRate = 60;

namespace {
// A frame longer than this (a stall, a breakpoint) is counted as this long, so that physics and
// timers do not leap ahead.
constexpr float kMaxFrameTime = 0.1f;
}  // namespace

Application::Application(Platform& platform, Runtime& runtime) : platform_(platform), runtime_(runtime) {
    current_ = this;
}

Application::~Application() {
    // A newer application may have taken over, so the pointer is cleared only if it is still this
    // one.
    if (current_ == this) current_ = nullptr;
}

Application& Application::Current() { return *current_; }

void Application::SetScreenshot(std::string path, std::function<bool(const Image&, const std::string&)> save) {
    screenshotPath_ = std::move(path);
    saveScreenshot_ = std::move(save);
}

int Application::Run(long long maxFrames) {
    double last = platform_.MonotonicSeconds();
    while (!runtime_.QuitRequested() && (maxFrames < 0 || frames_ < maxFrames)) {
        double frameStart = platform_.MonotonicSeconds();
        if (!platform_.PumpEvents()) break;
        // A measured gap of 0.25 s steps the game by 0.1 s; a fixed frame time is used unclamped.
        float delta = fixedFrameTime_ > 0.0f ? fixedFrameTime_
                                             : std::clamp(static_cast<float>(frameStart - last), 0.0f, kMaxFrameTime);
        last = frameStart;
        runtime_.Step(delta);
        ++frames_;
        // Worked out after the step, since a quit requested during it makes this the last frame
        // drawn.
        bool lastFrame = runtime_.QuitRequested() || (maxFrames >= 0 && frames_ >= maxFrames);
        Draw(lastFrame);
        if (fixedFrameTime_ <= 0.0f && targetFrameRate > 0) {
            // At 60 frames per second the budget is about 16.7 ms, so 10 ms of work sleeps 6.7 ms.
            // An overrun is not made up later.
            double budget = 1.0 / targetFrameRate;
            double spent = platform_.MonotonicSeconds() - frameStart;
            if (spent < budget) platform_.SleepSeconds(budget - spent);
        }
    }
    return exitCode_;
}

void Application::RunFrame(float deltaTime) {
    platform_.PumpEvents();
    runtime_.Step(deltaTime);
    ++frames_;
    Draw(false);
}

void Application::Draw(bool lastFrame) {
    RenderDevice* device = platform_.Renderer();
    if (!device) return;
    Screen::width = device->Width();
    Screen::height = device->Height();
    device->Clear(Color::Black());
    for (auto& pass : drawPasses_) pass(*device);
    if (lastFrame && !screenshotPath_.empty() && saveScreenshot_) {
        // Read back before Present, because graphics APIs commonly leave the back buffer undefined
        // afterwards.
        Image frame = device->ReadPixels();
        if (frame.Empty() || !saveScreenshot_(frame, screenshotPath_)) {
            Log::Error("Could not write the screenshot {}", screenshotPath_);
            exitCode_ = 1;
        } else {
            Log::Info("Screenshot written to {}", screenshotPath_);
        }
    }
    device->Present();
}

bool Application::OpenUrl(const std::string& url) {
    if (!current_) return false;
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) {
        Log::Warning("Refused to open '{}': only web addresses are opened", url);
        return false;
    }
    return current_->platform_.OpenUrl(url);
}

std::string Application::DeviceModel() { return current_ ? current_->platform_.DeviceModel() : "Unknown"; }

DeviceType Application::GetDeviceType() {
    return current_ ? current_->platform_.GetDeviceType() : DeviceType::Unknown;
}

}  // namespace engine
