/*
 * Exercises a render device that logs the calls made on it and, once rasterizing is switched on,
 * also paints them into an image that ReadPixels returns. One test draws a small world through a
 * camera; the others drive the device directly to check the call log, clipping and off-screen
 * targets. SetRasterize(true) has to come before the drawing whose pixels are read back.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace engine;
using rendertest::RenderScene;
using rendertest::Solid;

namespace {
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
}  // namespace

TEST(NullRenderDevice, RecordsCallsAndReadsNothingUnlessRasterizing) {
    NullRenderDevice device(64, 32);
    device.Clear(Color::Black());
    device.FillRect({1, 2, 3, 4}, kRed);
    device.SetClip(IntRect{0, 0, 8, 8});
    device.Present();
    // SetClip and Present are logged like the drawing calls, which makes four, and the fill is at
    // index 1 behind the clear.
    ASSERT_EQ(device.Calls().size(), 4u);
    EXPECT_EQ(device.Calls()[1].rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(device.CurrentClip(), (IntRect{0, 0, 8, 8}));
    EXPECT_EQ(device.PresentCount(), 1);
    EXPECT_TRUE(device.ReadPixels().Empty());
}

TEST(NullRenderDevice, RasterizesTheWorldPass) {
    RenderScene s;
    s.device.SetSize(320, 180);  // 18 px per unit, the origin at (160, 90)
    s.device.SetRasterize(true);
    s.camera->backgroundColor = Color::Black();
    Image halves(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) halves.SetPixel(x, y, x < 8 ? kRed : kBlue);
    }
    s.AddSprite("Plain", s.atlas.Add("halves", halves), {0, 0});
    s.AddSprite("Flipped", *s.atlas.Find("halves"), {0, -2}).flipX = true;
    s.AddSprite("Faded", s.atlas.Add("white", Solid(16, 16, Color::White())), {3, 0}).color.a = 0.5f;

    s.System().DrawWorld(s.device);
    Image frame = s.device.ReadPixels();
    ASSERT_EQ(frame.width, 320);
    // The sprite is one unit wide, so its 18 px run from x = 151 to 169 around the origin, and 155
    // and 165 fall in different halves.
    EXPECT_EQ(frame.GetPixel(155, 90), kRed);
    EXPECT_EQ(frame.GetPixel(165, 90), kBlue);
    EXPECT_EQ(frame.GetPixel(155, 126), kBlue);  // two units lower, mirrored
    EXPECT_EQ(frame.GetPixel(165, 126), kRed);
    // Three units right is 160 + 3 x 18 = 214, and white at half alpha over black gives 0.5.
    EXPECT_NEAR(frame.GetPixel(214, 90).r, 0.5f, 0.01f);
    EXPECT_EQ(frame.GetPixel(150, 90), Color::Black());
}

TEST(NullRenderDevice, RasterizingHonoursTheClip) {
    NullRenderDevice device(40, 40);
    device.SetRasterize(true);
    device.Clear(Color::Black());
    device.SetClip(IntRect{10, 10, 10, 10});
    device.FillRect({0, 0, 40, 40}, kRed);
    Image frame = device.ReadPixels();
    EXPECT_EQ(frame.GetPixel(15, 15), kRed);
    EXPECT_EQ(frame.GetPixel(5, 15), Color::Black());
    EXPECT_EQ(frame.GetPixel(25, 25), Color::Black());
}

TEST(NullRenderDevice, RasterizesIntoATargetThatIsThenDrawnScaled) {
    NullRenderDevice device(40, 20);
    device.SetRasterize(true);
    device.Clear(Color::Black());
    TextureId target = device.CreateTarget(4, 2);
    ASSERT_NE(target, 0u);
    device.SetTarget(target);
    device.SetClip(IntRect{0, 0, 1, 1});
    // Even selecting the target that is already current drops the clip. Otherwise the clear and
    // fill below would reach one pixel only.
    device.SetTarget(target);
    EXPECT_FALSE(device.CurrentClip().has_value()) << "changing the target removes the clip";
    device.Clear(kBlue);
    device.FillRect({1, 0, 1, 1}, kRed);
    device.SetTarget(0);
    EXPECT_EQ(device.TextureImage(target)->GetPixel(1, 0), kRed);
    EXPECT_TRUE(device.ReadPixels().GetPixel(5, 5) == Color::Black()) << "the screen is untouched meanwhile";

    DrawQuad copy;
    copy.texture = target;
    copy.source = {0, 0, 4, 2};
    copy.destination = {0, 0, 40, 20};
    copy.blend = false;
    device.Draw(copy);
    Image frame = device.ReadPixels();
    // The copy enlarges 4x2 to 40x20, so the red texel (1, 0) covers x 10 to 19 and y 0 to 9.
    EXPECT_EQ(frame.GetPixel(15, 5), kRed);
    EXPECT_EQ(frame.GetPixel(5, 5), kBlue);
    EXPECT_EQ(frame.GetPixel(25, 15), kBlue);
}
