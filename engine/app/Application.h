#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"

namespace engine {

class RenderDevice;
struct Image;

/// The frame loop: reads platform events, steps the runtime, draws, presents and paces
/// frames to the target rate. Game code reaches its services statically (`Application::OpenUrl(...)`),
/// as games expect of their engine; it ends the loop through `Runtime::Current().RequestQuit()`,
/// which works the same in tests that step a runtime without an application.
class Application {
public:
    using DrawPass = std::function<void(RenderDevice&)>;

    Application(Platform& platform, Runtime& runtime);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    /// Draw passes run in the order added, every frame, between Clear and Present.
    void AddDrawPass(DrawPass pass) { drawPasses_.push_back(std::move(pass)); }
    /// With a fixed frame time every frame advances exactly that much game time (headless runs,
    /// tests); 0 measures real time.
    void SetFixedFrameTime(float seconds) { fixedFrameTime_ = seconds; }
    /// After the last frame of a run limited by `maxFrames`, hands the read-back frame to `save`.
    void SetScreenshot(std::string path, std::function<bool(const Image&, const std::string&)> save);

    /// Runs until the runtime is asked to quit, the window closes, or `maxFrames` frames have run (negative: no limit).
    /// Returns the process exit code.
    int Run(long long maxFrames = -1);
    /// Runs a single frame (tests and embedding).
    void RunFrame(float deltaTime);

    /// Opens an http or https address in the system browser. False if refused or impossible.
    static bool OpenUrl(const std::string& url);
    static std::string DeviceModel();
    static DeviceType GetDeviceType();
    /// Frames per second the loop aims for; 0 or less runs as fast as it can.
    static int targetFrameRate;

    Platform& GetPlatform() { return platform_; }
    Runtime& GetRuntime() { return runtime_; }
    bool QuitRequested() const { return runtime_.QuitRequested(); }
    long long FrameCount() const { return frames_; }

private:
    void Draw(bool lastFrame);

    static Application* current_;
    Platform& platform_;
    Runtime& runtime_;
    std::vector<DrawPass> drawPasses_;
    float fixedFrameTime_ = 0.0f;
    std::string screenshotPath_;
    std::function<bool(const Image&, const std::string&)> saveScreenshot_;
    long long frames_ = 0;
    int exitCode_ = 0;
};

}  // namespace engine
