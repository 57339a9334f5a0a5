#include <gtest/gtest.h>

#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// The camera of a 1280x720 screen at size 5: 72 px per unit, the origin at (640, 360).
const CameraView kView({0, 0}, 72.0f, 1280, 720);

Sprite Make(int w, int h, Vec2 pivot) {
    Sprite s;
    s.texture = 3;
    s.rect = {10, 20, w, h};
    s.pivot = pivot;
    return s;
}

}  // namespace

TEST(SpriteQuad, PivotSitsOnThePosition) {
    struct Case {
        const char* what;
        Vec2 pivot;
        Rect expected;
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {604, 324, 72, 72}},
        {"feet", {0.5f, 0.0f}, {604, 288, 72, 72}},  // stands on the point: all above it
        {"lower-left", {0.0f, 0.0f}, {640, 288, 72, 72}},
        {"top-right", {1.0f, 1.0f}, {568, 360, 72, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawQuad q = kView.SpriteQuad(Make(16, 16, c.pivot), {0, 0});
        EXPECT_EQ(q.destination, c.expected);
        EXPECT_EQ(q.source, (IntRect{10, 20, 16, 16}));
        EXPECT_EQ(q.texture, 3u);
    }
}

TEST(SpriteQuad, FlippingAndNegativeScaleMirrorAboutThePivot) {
    Sprite s = Make(32, 16, {0.25f, 0.5f});  // 2 x 1 units, held a quarter from its left end
    DrawQuad plain = kView.SpriteQuad(s, {0, 0});
    EXPECT_EQ(plain.destination, (Rect{604, 324, 144, 72}));
    EXPECT_FALSE(plain.flipX);

    DrawQuad flipped = kView.SpriteQuad(s, {0, 0}, {1, 1}, 0.0f, Color::White(), true, false);
    EXPECT_EQ(flipped.destination, (Rect{532, 324, 144, 72}));
    EXPECT_TRUE(flipped.flipX);

    DrawQuad mirrored = kView.SpriteQuad(s, {0, 0}, {-1, 1});
    EXPECT_EQ(mirrored.destination, flipped.destination);
    EXPECT_TRUE(mirrored.flipX);

    // Flip and negative scale cancel out.
    EXPECT_FALSE(kView.SpriteQuad(s, {0, 0}, {-1, 1}, 0.0f, Color::White(), true, false).flipX);
}

TEST(SpriteQuad, ScaleAndTintCarryOver) {
    DrawQuad q = kView.SpriteQuad(Make(16, 16, {0.5f, 0.5f}), {1, 0}, {2, 0.5f}, 0.0f, Color{1, 0, 0, 0.5f});
    EXPECT_EQ(q.destination, (Rect{640, 342, 144, 36}));
    EXPECT_EQ(q.tint, (Color{1, 0, 0, 0.5f}));
}

TEST(SpriteQuad, NeighbouringTilesMeetWithoutGaps) {
    // At a fractional scale (4.5 screen px per texel) edges are rounded, but the right edge of
    // one tile is always the left edge of the next.
    for (int i = -20; i < 20; ++i) {
        Rect a = kView.ToScreenRect({i * 1.0f + 0.013f, 0.3f, 1, 1});
        Rect b = kView.ToScreenRect({(i + 1) * 1.0f + 0.013f, 0.3f, 1, 1});
        EXPECT_EQ(a.x + a.width, b.x);
        EXPECT_EQ(a.x, std::floor(a.x));
    }
}

TEST(SpriteQuad, SomethingSmallerThanAPixelStillCoversOne) {
    // At the art's own size dust is a pixel or two; wherever it drifts it must not vanish.
    const CameraView art({0, 0}, 16.0f, 320, 180);
    for (int i = 0; i < 32; ++i) {
        float x = -1.0f + i * 0.021f;
        Rect speck = art.ToScreenRect({x, x * 0.5f, 0.04f, 0.03f});
        EXPECT_EQ(speck.width, 1.0f) << "at " << x;
        EXPECT_EQ(speck.height, 1.0f) << "at " << x;
    }
    EXPECT_EQ(art.ToScreenRect({0.3f, 0.2f, 0.0f, 0.0f}).width, 0.0f) << "an empty rectangle stays empty";
}
