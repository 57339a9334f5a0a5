/*
 * Checks that the engine can run without a window or a real clock. The first tests use
 * NullPlatform alone: its clock, its record of web addresses and its device details. The others
 * drive an Application on it and compare frames run with frames presented, once when the platform
 * is closed and once when a component asks to quit.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/NullPlatform.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

TEST(NullPlatform, ClockMovesOnlyWhenSleptOnOrAdvanced) {
    NullPlatform platform;
    EXPECT_EQ(platform.MonotonicSeconds(), 0.0);
    platform.SleepSeconds(0.25);
    platform.AdvanceClock(0.5);
    platform.SleepSeconds(-1.0);  // a late frame asks for a negative sleep: no going back
    EXPECT_DOUBLE_EQ(platform.MonotonicSeconds(), 0.75);
}

// Only the http and https addresses are accepted and recorded, in order; a refused one returns
// false and leaves no entry.
TEST(NullPlatform, RecordsWebAddressesInsteadOfOpeningThem) {
    NullPlatform platform;
    EXPECT_TRUE(platform.OpenUrl("https://example.org/isleborn"));
    EXPECT_TRUE(platform.OpenUrl("http://example.org"));
    EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(platform.OpenUrl("example.org"));
    EXPECT_EQ(platform.OpenedUrls(),
              (std::vector<std::string>{"https://example.org/isleborn", "http://example.org"}));
    EXPECT_EQ(platform.DeviceModel(), "Null");
    EXPECT_EQ(platform.GetDeviceType(), DeviceType::Desktop);
}

TEST(NullPlatform, FrameLoopRunsOnItAndStopsWhenClosed) {
    NullPlatform platform(640, 360);
    Runtime runtime;
    Application app(platform, runtime);
    app.SetFixedFrameTime(1.0f / 60.0f);
    EXPECT_EQ(app.Run(5), 0);
    EXPECT_EQ(app.FrameCount(), 5);
    // One present for each frame run.
    EXPECT_EQ(platform.Device().PresentCount(), 5);

    platform.RequestClose();
    // The close request is already pending, so this run adds none of its 100 frames.
    app.Run(100);
    EXPECT_EQ(app.FrameCount(), 5);
}

TEST(NullPlatform, FrameLoopEndsAfterTheFrameThatRequestsQuit) {
    // A component asks to quit during its third Update; that frame is still drawn, no later one runs.
    struct QuitOnThirdFrame : Component {
        int updates = 0;
        void Update() override {
            if (++updates == 3) Runtime::Current().RequestQuit();
        }
    };
    NullPlatform platform(640, 360);
    Runtime runtime;
    Application app(platform, runtime);
    app.SetFixedFrameTime(1.0f / 60.0f);
    Scene& scene = runtime.Scenes().LoadSceneNow("Quit");
    auto& quitter = scene.CreateObject("Quitter").AddComponent<QuitOnThirdFrame>();
    EXPECT_FALSE(app.QuitRequested());
    // The limit of 100 is far above the three updates needed, so it is the quit request that ends
    // the run.
    EXPECT_EQ(app.Run(100), 0);
    EXPECT_EQ(quitter.updates, 3);
    EXPECT_TRUE(app.QuitRequested());
    // Equal counts show that the quitting frame was presented too.
    EXPECT_EQ(platform.Device().PresentCount(), app.FrameCount());
}
