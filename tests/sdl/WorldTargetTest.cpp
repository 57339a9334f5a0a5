// The world drawn at the art's size into a target texture and scaled up must look as the world
// drawn straight onto the screen: same tiles (cached chunks included, flipped and turned), same
// sprites, same edges, on the real software renderer.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlPlatform.h"

using namespace engine;

namespace {

/// A picture where every pixel differs from its neighbours, so a mirrored, turned or shifted
/// copy cannot pass for the original. `alpha` is the alpha of every pixel.
Image Pattern(int w, int h, int seed, float alpha = 1.0f) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.SetPixel(x, y,
                           Color::FromBytes(static_cast<uint8_t>((x * 37 + seed * 11) % 256),
                                            static_cast<uint8_t>((y * 53 + seed * 29) % 256),
                                            static_cast<uint8_t>((x * y * 7 + seed) % 256),
                                            static_cast<uint8_t>(std::lround(alpha * 255.0f))));
        }
    }
    return image;
}

struct Shot {
    const char* what;
    int width, height;
    float orthographicSize;  // with integerScale, gives a whole number of pixels per art pixel
    Vec2 camera;             // off the art-pixel grid, so the copy must shift by screen pixels
};

class WorldTarget : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        SdlPlatformOptions options;
        options.width = shot.width;
        options.height = shot.height;
        options.headless = true;
        platform = SdlPlatform::Create(options);
        ASSERT_NE(platform, nullptr);
        atlas.Add("terrain", Pattern(64, 32, 1));
        atlas.Add("tree", Pattern(32, 48, 2, 0.8f));
        atlas.Add("rock", Pattern(16, 16, 3));
        runtime = std::make_unique<Runtime>();
        runtime->System<RenderSystem>().SetAtlas(&atlas);
        Scene& scene = runtime->Scenes().LoadSceneNow("Target");

        auto map = Tilemap::LoadFile(std::string(TEST_FIXTURES_DIR) + "/maps/small.tmj");
        scene.CreateObject("Map").AddComponent<TilemapRenderer>(map);
        const Sprite& hero = atlas.Add("hero", Pattern(16, 24, 4, 0.9f), {0.5f, 0.0f});
        AddSprite(scene, hero, {2.0f + 3.0f / 16.0f, 1.0f + 5.0f / 16.0f});
        AddSprite(scene, hero, {3.5f, 2.25f}).flipX = true;
        AddSprite(scene, hero, {4.0f + 1.0f / 16.0f, 1.5f}).color = Color{1.0f, 0.6f, 0.3f, 0.5f};

        SceneObject& cam = scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({shot.camera.x, shot.camera.y, -10.0f});
        Camera& camera = cam.AddComponent<Camera>();
        camera.orthographicSize = shot.orthographicSize;
        camera.integerScale = true;
        camera.backgroundColor = Color::FromBytes(40, 90, 160);
    }
    void TearDown() override {
        runtime.reset();
        platform.reset();
    }

    static SpriteRenderer& AddSprite(Scene& scene, const Sprite& sprite, Vec2 at) {
        SceneObject& object = scene.CreateObject("Sprite");
        object.transform().SetPosition(at);
        return object.AddComponent<SpriteRenderer>(&sprite);
    }

    Image Frame(bool throughTarget) {
        RenderDevice& device = platform->Device();
        device.Clear(Color::Black());  // as the application does before its passes
        RenderSystem& render = runtime->System<RenderSystem>();
        render.useWorldTarget = throughTarget;
        render.DrawWorld(device);
        Image frame = device.ReadPixels();
        device.Present();
        return frame;
    }

    SpriteAtlas atlas{256};
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace

TEST_P(WorldTarget, LooksAsTheWorldDrawnStraightOntoTheScreen) {
    Image direct = Frame(false);
    Image scaled = Frame(true);
    ASSERT_EQ(direct.width, GetParam().width);
    ASSERT_EQ(scaled.width, direct.width);
    ASSERT_EQ(scaled.height, direct.height);
    int differing = 0;
    for (int y = 0; y < direct.height; ++y) {
        for (int x = 0; x < direct.width; ++x) {
            Color a = direct.GetPixel(x, y);
            Color b = scaled.GetPixel(x, y);
            // Blending rounds a little differently at another scale; a shifted or mirrored texel
            // is far off.
            bool same =
                std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
            if (!same && ++differing <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " differs";
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_P(WorldTarget, CachesTheGroundInChunksAcrossFrames) {
    Frame(true);
    auto* map = runtime->Scenes().FindObjectOfType<TilemapRenderer>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->BakedChunkCount(), 1);  // the 6 x 4 ground fits one chunk; the tree is drawn per tile
    Image first = Frame(true);
    EXPECT_EQ(map->BakedChunkCount(), 1);
    EXPECT_FALSE(first.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Scales, WorldTarget,
    ::testing::Values(Shot{"three_times", 330, 190, 2.0f, {3.0f + 1.0f / 48, 2.0f + 2.0f / 48}},
                      Shot{"twice_odd_size", 257, 145, 2.2f, {2.7f, 1.9f}},
                      Shot{"four_times", 400, 256, 2.0f, {3.0f - 3.0f / 64, 2.0f + 1.0f / 64}}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.what); });

TEST(SdlRenderDevice, ATranslucentFillOnTheScreenBlendsAsSdlDoesInATarget) {
    SdlPlatformOptions options;
    options.width = 64;
    options.height = 48;
    options.headless = true;
    auto platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    RenderDevice& device = platform->Device();
    const TextureId picture = device.CreateTexture(Pattern(64, 48, 5, 0.7f));
    const TextureId target = device.CreateTarget(64, 48);
    ASSERT_NE(target, 0u);
    DrawQuad quad;
    quad.texture = picture;
    quad.source = {0, 0, 64, 48};
    quad.destination = {0, 0, 64, 48};
    // The same drawing, once on the screen and once in a target that is then copied out.
    auto paint = [&](TextureId into) {
        device.SetTarget(into);
        device.Clear(Color::FromBytes(20, 200, 90));
        device.Draw(quad);  // queued before the fill: must end up under it
        device.FillRect({-10.5f, 6.7f, 50.2f, 30.0f}, Color{0.9f, 0.2f, 0.4f, 0.55f});
        device.SetClip(IntRect{30, 0, 20, 20});
        device.FillRect({0.0f, 0.0f, 64.0f, 48.0f}, Color{0.0f, 0.0f, 0.0f, 0.3f});
        device.SetClip(std::nullopt);
        device.SetTarget(0);
    };
    paint(0);
    Image onScreen = device.ReadPixels();
    device.Present();
    paint(target);
    device.Clear(Color::Black());
    DrawQuad copy;
    copy.texture = target;
    copy.source = {0, 0, 64, 48};
    copy.destination = {0, 0, 64, 48};
    copy.blend = false;
    device.Draw(copy);
    Image inTarget = device.ReadPixels();
    device.Present();
    ASSERT_EQ(onScreen.pixels.size(), inTarget.pixels.size());
    EXPECT_TRUE(onScreen.pixels == inTarget.pixels);
    EXPECT_NE(onScreen.GetPixel(35, 30), onScreen.GetPixel(35, 10))
        << "the clipped shade darkens only its corner";
}
