/*
 * Draws small scenes through the SDL platform and checks chosen pixels of the result, then tests
 * PNG files, event delivery and address handling on the same layer. Scene tests share a fixture
 * that builds platform, runtime, scene and camera in that order; a test adds sprites to the shared
 * atlas, places them and reads a frame back as an image. Screen positions follow from x = 160 + 18
 * * worldX and y = 90 - 18 * worldY, since world y grows upward and pixel rows grow downward. The
 * later tests create their own platform, and those needing files write into a temporary directory.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlImagePng.h"
#include "engine/sdl/SdlPlatform.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBackground{0, 0, 0, 1};

// One colour throughout, so a probe anywhere inside the drawn sprite gives the same answer however
// the texels are scaled.
Image Solid(int w, int h, Color c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, c);
    }
    return image;
}

/// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        // The process id keeps test binaries running side by side apart, and the counter separates
        // directories made within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("isleborn-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, so a failed removal cannot
        // raise an exception out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

/// A headless 320x180 SDL platform and a scene with a camera of size 5 at the origin:
/// 18 screen pixels per world unit, world (0, 0) at pixel (160, 90).
class SdlScene : public ::testing::Test {
protected:
    // A failed ASSERT here returns early, and GoogleTest then skips the test body but still calls
    // TearDown, which copes because resetting an empty unique_ptr does nothing.
    void SetUp() override {
        SdlPlatformOptions options;
        options.width = 320;
        options.height = 180;
        options.headless = true;
        platform = SdlPlatform::Create(options);
        ASSERT_NE(platform, nullptr);
        runtime = std::make_unique<Runtime>();
        runtime->System<RenderSystem>().SetAtlas(&atlas);
        scene = &runtime->Scenes().LoadSceneNow("Screenshot");
        SceneObject& cam = scene->CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->backgroundColor = kBackground;
    }
    // The runtime goes first, while the platform and the atlas it was given are still alive.
    void TearDown() override {
        runtime.reset();
        platform.reset();
    }

    // The renderer receives the sprite's address, not a copy, so pass a sprite that lives in the
    // atlas. The returned reference lets a test change flip or tint before the next frame.
    SpriteRenderer& Add(const char* name, const Sprite& sprite, Vec2 at) {
        SceneObject& object = scene->CreateObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<SpriteRenderer>(&sprite);
    }

    // Pixels are read before Present because SDL does not guarantee the back buffer's contents
    // afterwards. Each call draws the scene as it stands, so a test may move things and call it
    // again.
    Image Frame() {
        runtime->System<RenderSystem>().DrawWorld(platform->Device());
        Image frame = platform->Device().ReadPixels();
        platform->Device().Present();
        return frame;
    }

    // Must outlive the runtime, whose render system holds its address from SetUp onward.
    SpriteAtlas atlas{256};
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Runtime> runtime;
    // Borrowed from the runtime, as is the camera; neither pointer may be used after TearDown
    // resets it.
    Scene* scene = nullptr;
    Camera* camera = nullptr;
};

// The tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding in blending.
// Alpha is not compared, and a mismatch does not stop the test, so one run reports every wrong
// probe.
void ExpectColor(const Image& frame, int x, int y, Color expected) {
    Color c = frame.GetPixel(x, y);
    EXPECT_NEAR(c.r, expected.r, 0.02f) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, 0.02f) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, 0.02f) << "at " << x << "," << y;
}

}  // namespace

// A 16-pixel sprite is one world unit here, hence 18 screen pixels. The blue one at (4, 2) is
// centred on x = 160 + 4 * 18 = 232 and y = 90 - 2 * 18 = 54.
TEST_F(SdlScene, SpritesAppearWhereTheCameraPutsThem) {
    Add("Red", atlas.Add("red", Solid(16, 16, kRed)), {0, 0});     // pixels 151..168, 81..98
    Add("Blue", atlas.Add("blue", Solid(16, 16, kBlue)), {4, 2});  // pixels 223..240, 45..62
    Image frame = Frame();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 180);

    ExpectColor(frame, 160, 90, kRed);
    // Opposite corners of the red square; with the background probes at 150 and 169 they catch a
    // horizontal shift of even one pixel.
    ExpectColor(frame, 151, 81, kRed);
    ExpectColor(frame, 168, 98, kRed);
    ExpectColor(frame, 150, 90, kBackground);
    ExpectColor(frame, 169, 90, kBackground);
    ExpectColor(frame, 232, 54, kBlue);
    ExpectColor(frame, 232, 64, kBackground);
    ExpectColor(frame, 5, 5, kBackground);
}

// Green is centred on (169, 99) and covers 160..177 by 90..107, red covers 151..168 by 81..98, so
// they share 160..168 by 90..98. Green is added first, so drawing in creation order would leave
// red on top and fail.
TEST_F(SdlScene, TheLowerSpriteCoversTheOneBehind) {
    Add("Front", atlas.Add("green", Solid(16, 16, kGreen)), {0.5f, -0.5f});
    Add("Back", atlas.Add("red", Solid(16, 16, kRed)), {0, 0});
    Image frame = Frame();
    ExpectColor(frame, 155, 85, kRed);    // only the red one
    ExpectColor(frame, 165, 95, kGreen);  // the overlap: green stands lower, in front
    ExpectColor(frame, 175, 105, kGreen);
}

TEST_F(SdlScene, FlipTintAndMovingCameraShowInThePixels) {
    Image halves(16, 16);
    for (int y = 0; y < 16; ++y) {
        // Red fills the left half of the picture, so after flipX blue must show on the left, at x
        // = 154, and red on the right, at x = 166.
        for (int x = 0; x < 16; ++x) halves.SetPixel(x, y, x < 8 ? kRed : kBlue);
    }
    SpriteRenderer& flipped = Add("Flipped", atlas.Add("halves", halves), {0, 0});
    flipped.flipX = true;
    SpriteRenderer& ghost = Add("Ghost", atlas.Add("white", Solid(16, 16, Color::White())), {-4, 0});
    ghost.color = Color{1, 1, 1, 0.5f};

    Image frame = Frame();
    ExpectColor(frame, 154, 90, kBlue);
    ExpectColor(frame, 166, 90, kRed);
    // White at half alpha over the black background gives 0.5 in each channel; another background
    // colour would change this expectation. The centre is 160 - 4 * 18 = 88.
    ExpectColor(frame, 88, 90, (Color{0.5f, 0.5f, 0.5f, 1}));

    // One unit to the right, the picture moves 18 pixels left.
    camera->transform().SetPosition({1, 0, -10});
    frame = Frame();
    ExpectColor(frame, 154 - 18, 90, kBlue);
    ExpectColor(frame, 166 - 18, 90, kRed);
}

TEST_F(SdlScene, ClipRectLimitsFills) {
    SdlRenderDevice& device = platform->Device();
    device.Clear(kBackground);
    // The clip covers pixels 10..29 both ways. The green fill reaches 99, so the probe at 35 lies
    // inside the fill but outside the clip.
    device.SetClip(IntRect{10, 10, 20, 20});
    device.FillRect({0, 0, 100, 100}, kGreen);
    device.SetClip(IntRect{50, 50, 0, 0});  // an empty clip shows nothing
    device.FillRect({0, 0, 100, 100}, kRed);
    // Removing the clip is different from setting an empty one: the blue fill after this must
    // appear.
    device.SetClip(std::nullopt);
    device.FillRect({200, 0, 10, 10}, kBlue);
    Image frame = device.ReadPixels();
    ExpectColor(frame, 15, 15, kGreen);
    ExpectColor(frame, 5, 5, kBackground);
    ExpectColor(frame, 35, 35, kBackground);
    ExpectColor(frame, 55, 55, kBackground);
    ExpectColor(frame, 205, 5, kBlue);
}

// The pixel vectors are compared exactly, without the tolerance of ExpectColor, so every byte,
// alpha included, has to survive the round trip.
TEST_F(SdlScene, SavedPngReadsBackTheSame) {
    Add("Red", atlas.Add("red", Solid(16, 16, kRed)), {0, 0});
    Add("Blue", atlas.Add("blue", Solid(16, 16, kBlue)), {-3, 1});
    Image frame = Frame();
    TempDir dir;
    auto path = dir.File("frame.png");
    ASSERT_TRUE(SavePng(frame, path.string()));

    SdlImageDecoder decoder;
    std::string error;
    auto loaded = decoder.Load(path.string(), error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width, frame.width);
    EXPECT_EQ(loaded->height, frame.height);
    EXPECT_EQ(loaded->pixels, frame.pixels);
}

TEST_F(SdlScene, ApplicationScreenshotOfTheLastFrame) {
    Add("Red", atlas.Add("red", Solid(16, 16, kRed)), {0, 0});
    // The application is a local that refers to the fixture's platform and runtime, so it is
    // destroyed before TearDown resets them.
    Application app(*platform, *runtime);
    app.SetFixedFrameTime(1.0f / 60.0f);
    app.AddDrawPass([this](RenderDevice& device) { runtime->System<RenderSystem>().DrawWorld(device); });
    TempDir dir;
    auto path = dir.File("app.png");
    app.SetScreenshot(path.string(),
                      [](const Image& image, const std::string& file) { return SavePng(image, file); });
    // The screenshot has to be on disk when Run returns, because it is decoded straight
    // afterwards.
    EXPECT_EQ(app.Run(3), 0);

    SdlImageDecoder decoder;
    std::string error;
    auto shot = decoder.Load(path.string(), error);
    ASSERT_TRUE(shot) << error;
    ExpectColor(*shot, 160, 90, kRed);
    ExpectColor(*shot, 10, 10, kBackground);
}

TEST(SdlImageDecoder, DecodesIntoRgbaByteOrder) {
    // A 2x1 PNG written by another encoder: opaque red, then blue at half alpha.
    const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                                 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                                 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
                                 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    TempDir dir;
    auto path = dir.File("two.png");
    FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(png, 1, sizeof png, f);
    // Closing flushes the buffered bytes, so the decoder finds the complete file.
    std::fclose(f);

    SdlImageDecoder decoder;
    std::string error;
    auto image = decoder.Load(path.string(), error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 1);
    // Four bytes per pixel, red first: a blue-first order would start with 0, 0, 255. Blue stays
    // 255 beside alpha 128, so colours are not multiplied by alpha.
    EXPECT_EQ(image->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    // And what SavePng writes decodes to the same bytes.
    auto copy = dir.File("copy.png");
    ASSERT_TRUE(SavePng(*image, copy.string()));
    auto again = decoder.Load(copy.string(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->pixels, image->pixels);
}

TEST(SdlImageDecoder, MissingOrBrokenFilesGiveAnError) {
    SdlImageDecoder decoder;
    std::string error;
    TempDir dir;
    EXPECT_FALSE(decoder.Load(dir.File("nothing-here.png").string(), error));
    EXPECT_FALSE(error.empty());

    // Not an image at all, and a PNG cut off after its signature.
    for (const char* content : {"this is not an image", "\x89PNG\r\n\x1a\n truncated"}) {
        auto broken = dir.File("broken.png");
        FILE* f = std::fopen(broken.string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(content, f);
        std::fclose(f);
        // Without clearing, the message from the previous failure would satisfy the check below
        // even if this load reported nothing.
        error.clear();
        EXPECT_FALSE(decoder.Load(broken.string(), error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SdlPlatform, WindowedOnTheDummyDriverDrawsAndReadsBack) {
    // As in CI: no display, the dummy video driver and the software renderer behind a window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlPlatformOptions options;
    options.width = 200;
    options.height = 100;
    auto platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->Headless());
    EXPECT_EQ(platform->Device().DriverName(), "software");
    EXPECT_EQ(Screen::width, 200);
    EXPECT_EQ(Screen::height, 100);
    EXPECT_TRUE(platform->PumpEvents());

    RenderDevice& device = *platform->Renderer();
    device.Clear(kBlue);
    TextureId texture = device.CreateTexture(Solid(2, 2, kRed));
    DrawQuad quad;
    quad.texture = texture;
    quad.source = {0, 0, 2, 2};
    // The 2x2 texture is stretched over pixels 10..29, so (20, 20) is red and (50, 50) keeps the
    // clear colour.
    quad.destination = {10, 10, 20, 20};
    device.Draw(quad);
    Image frame = device.ReadPixels();
    ExpectColor(frame, 20, 20, kRed);
    ExpectColor(frame, 50, 50, kBlue);
}

TEST(SdlPlatform, QuitEventEndsTheLoopAndReachesTheHook) {
    SdlPlatformOptions options;
    options.headless = true;
    auto platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    int seen = 0;
    // The comparison adds 1 for a quit event and 0 for others, so unrelated events passing through
    // the hook do not disturb the count.
    platform->eventHook = [&seen](const SDL_Event& e) { seen += e.type == SDL_QUIT; };
    EXPECT_TRUE(platform->PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(platform->PumpEvents());
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(platform->PumpEvents());  // stays closed
}

TEST(SdlPlatform, EventsReachTheRuntimesInput) {
    SdlPlatformOptions options;
    options.headless = true;
    auto platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    Runtime runtime;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    // The order matters: the event is queued, PumpEvents takes it from SDL, one Step runs, and
    // only then is Input asked.
    SDL_PushEvent(&key);
    EXPECT_TRUE(platform->PumpEvents());
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
}

TEST(SdlPlatform, OnlyPlainWebAddressesAreOpened) {
    Log::SetQuiet(true);
    SdlPlatformOptions options;
    options.headless = true;
    auto platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "https://a b",
                            "https://example.org/\n--flag", "", "HTTPS://"}) {
        // These are all refusals: other schemes, a space or line break inside, an empty string,
        // and a scheme with no host. No address that should open is tried.
        EXPECT_FALSE(platform->OpenUrl(url)) << url;
    }
    Log::SetQuiet(false);
    EXPECT_EQ(platform->GetDeviceType(), DeviceType::Desktop);
    EXPECT_NE(platform->DeviceModel().find(SDL_GetPlatform()), std::string::npos);
}
