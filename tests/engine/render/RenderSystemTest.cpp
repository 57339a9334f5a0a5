/*
 * Checks what RenderSystem sends to a device for a scene: the draw order, what is culled, when the
 * atlas is uploaded and how a whole-number scale goes through a smaller target. A test fills a
 * RenderScene, calls DrawWorld and then reads back the quads and calls that the null device
 * recorded. World y points up and screen y points down, so with equal layer and order the object
 * with the smaller y is drawn later. Expected positions follow from 72 pixels per unit around the
 * screen centre at (640, 360), unless a test changes the camera or the screen size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/render/RenderTestScene.h"

using namespace engine;
using rendertest::RenderScene;
using rendertest::Solid;

namespace {

/// Names the drawn quads by the atlas sprite whose pixels they show.
std::vector<std::string> DrawnNames(const RenderScene& s) {
    // Holds one name per quad, in draw order. A quad that matches no sprite stays "?", so an
    // unexpected quad makes a comparison fail instead of disappearing.
    std::vector<std::string> names;
    for (const DrawQuad& q : s.device.FrameQuads()) {
        std::string name = "?";
        for (const Sprite* sprite : s.atlas.Sprites()) {
            // The texture is compared too, since sprites on different pages can have equal
            // rectangles.
            if (sprite->rect == q.source && sprite->texture == q.texture) name = sprite->name;
        }
        names.push_back(name);
    }
    return names;
}

/// A world drawable of another kind (as a tile map or particle system would be): one solid
/// rectangle per point it is given.
class Dots : public WorldDrawable {
public:
    std::vector<Vec2> points;
    Color color = Color{0, 1, 0, 1};
    // Each item carries its point's y as the sort key and keeps the default layer and order, so it
    // competes with sprites by height alone. No texture is set, which is why the device records
    // these quads as fills. The square reaches half a unit to either side of the point.
    void CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) override {
        for (Vec2 p : points) {
            WorldDrawItem item;
            item.sortY = p.y;
            item.quad.destination = view.ToScreenRect({p.x - 0.5f, p.y, 1.0f, 1.0f});
            item.quad.tint = color;
            out.push_back(item);
        }
    }
};

}  // namespace

TEST(RenderSystem, LowerObjectsDrawOnTopWithinALayerAndOrder) {
    RenderScene s;
    // The sprites are created as back, front, middle, so creation order cannot produce the
    // expected result. Sorted by falling y they are 2, 0.5 and -1.
    s.AddSprite("Back", s.atlas.Add("back", Solid(16, 16, {1, 0, 0, 1})), {0.2f, 2.0f});
    s.AddSprite("Front", s.atlas.Add("front", Solid(16, 16, {0, 0, 1, 1})), {0.0f, -1.0f});
    s.AddSprite("Middle", s.atlas.Add("middle", Solid(16, 16, {0, 1, 0, 1})), {-0.3f, 0.5f});

    s.System().DrawWorld(s.device);

    EXPECT_EQ(DrawnNames(s), (std::vector<std::string>{"back", "middle", "front"}));
}

TEST(RenderSystem, LayerThenOrderComeBeforeHeight) {
    struct Case {
        const char* what;
        int lowLayer, lowOrder;    // the sprite standing lower on the screen (y = -3)
        int highLayer, highOrder;  // the sprite standing higher (y = 3)
        bool lowDrawnLast;
    };
    const Case cases[] = {
        {"same layer and order: y decides", SortingLayer::Default, 0, SortingLayer::Default, 0, true},
        {"ground below default whatever the y", SortingLayer::Ground, 0, SortingLayer::Default, 0, false},
        {"overhead above default whatever the y", SortingLayer::Default, 0, SortingLayer::Overhead, 0, false},
        {"higher order on top in one layer", SortingLayer::Default, 0, SortingLayer::Default, 1, false},
        {"layer beats order", SortingLayer::Default, 5, SortingLayer::Overhead, -5, false},
        {"negative order under zero", SortingLayer::Default, -1, SortingLayer::Default, 0, false},
    };
    // Both sprites lie inside the view, which reaches 5 units up and down, so two quads are
    // expected and the last one is on top. Every case after the first expects the opposite of what
    // height alone would give.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderScene s;
        s.AddSprite("Low", s.atlas.Add("low", Solid(8, 8, {1, 0, 0, 1})), {0, -3}, c.lowLayer, c.lowOrder);
        s.AddSprite("High", s.atlas.Add("high", Solid(8, 8, {0, 0, 1, 1})), {0, 3}, c.highLayer, c.highOrder);
        s.System().DrawWorld(s.device);
        auto names = DrawnNames(s);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names.back(), c.lowDrawnLast ? "low" : "high");
    }
}

TEST(RenderSystem, OtherDrawablesInterleaveWithSpritesByHeight) {
    RenderScene s;
    s.AddSprite("Tree", s.atlas.Add("tree", Solid(16, 32, {0, 0.5f, 0, 1})), {0.0f, 1.0f});
    auto& dots = s.scene.CreateObject("Dots").AddComponent<Dots>();
    dots.points = {{1.0f, 2.0f}, {-1.0f, 0.0f}};  // one behind the tree, one in front

    s.System().DrawWorld(s.device);

    // Solid dots come out as fills: the one behind the tree (higher on screen) first.
    std::vector<std::string> order;
    for (const auto& call : s.device.Calls()) {
        if (call.type == NullRenderDevice::Call::Type::Draw) order.push_back("tree");
        // The dot at x = 1 starts at 0.5, which is 640 + 36 = 676 on the screen, so it counts as
        // "behind". The dot at x = -1 starts at -1.5, which is 640 - 108 = 532, so it is "front".
        if (call.type == NullRenderDevice::Call::Type::FillRect)
            order.push_back(call.rect.x > 640 ? "behind" : "front");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"behind", "tree", "front"}));
}

TEST(RenderSystem, EqualKeysKeepCreationOrder) {
    RenderScene s;
    const Sprite& a = s.atlas.Add("a", Solid(4, 4, {1, 0, 0, 1}));
    const Sprite& b = s.atlas.Add("b", Solid(4, 4, {0, 1, 0, 1}));
    const Sprite& c = s.atlas.Add("c", Solid(4, 4, {0, 0, 1, 1}));
    s.AddSprite("A", a, {0, 1});
    s.AddSprite("B", b, {1, 1});
    s.AddSprite("C", c, {2, 1});
    // All three share layer, order and y, so only the tie rule decides. Drawing several frames
    // shows that the order does not flicker.
    for (int frame = 0; frame < 3; ++frame) {
        s.System().DrawWorld(s.device);
        EXPECT_EQ(DrawnNames(s), (std::vector<std::string>{"a", "b", "c"}));
    }
    // Destroying one and creating another keeps the others' order; the new one comes last.
    Destroy(s.scene.Find("B"));
    s.runtime.Step(1.0f / 60.0f);
    // This object shows sprite b again, hence the final "b" in the expected names. It stands
    // furthest left, so coming last cannot be an effect of x.
    s.AddSprite("B2", b, {-1, 1});
    s.System().DrawWorld(s.device);
    EXPECT_EQ(DrawnNames(s), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(RenderSystem, CullsWhatTheCameraCannotSee) {
    RenderScene s;
    const Sprite& tile = s.atlas.Add("tile", Solid(16, 16, {1, 1, 1, 1}));
    // The view is 1280/72 = 17.8 units wide and 10 high, centred on the origin.
    s.AddSprite("Centre", tile, {0, 0});
    s.AddSprite("Edge", tile, {9.2f, 0});  // its left half (from 8.7) reaches into the view (to 8.89)
    // This tile starts at 9.5 - 0.5 = 9.0, just past the view's edge at 8.89. The one above starts
    // at 5.6 - 0.5 = 5.1, just past the top at 5.
    s.AddSprite("Right", tile, {9.5f, 0});
    s.AddSprite("Above", tile, {0, 5.6f});
    s.AddSprite("FarAway", tile, {100, -100});

    s.System().DrawWorld(s.device);
    EXPECT_EQ(s.device.FrameQuads().size(), 2u);
    EXPECT_EQ(s.System().LastStats().drawn, 2);

    // Moving the camera brings the far one in and leaves the others out.
    s.camera->transform().SetPosition({100, -100, -10});
    s.System().DrawWorld(s.device);
    ASSERT_EQ(s.device.FrameQuads().size(), 1u);
    // The tile is one unit, or 72 pixels, wide and centred on the camera: 640 - 36 = 604 and 360 -
    // 36 = 324.
    EXPECT_EQ(s.device.FrameQuads()[0].destination, (Rect{604, 324, 72, 72}));
}

TEST(RenderSystem, RotationIsTakenIntoAccountWhenCulling) {
    RenderScene s;
    // A 10-unit pole held at its left end, standing right of the view (which ends at x = 8.9).
    const Sprite& pole = s.atlas.Add("pole", Solid(160, 4, {1, 1, 1, 1}), {0.0f, 0.5f});
    // Unrotated, the pole covers x = 11 to 21, wholly outside the view.
    SpriteRenderer& renderer = s.AddSprite("Pole", pole, {11.0f, 0});
    s.System().DrawWorld(s.device);
    EXPECT_EQ(s.device.FrameQuads().size(), 0u);
    // Turned about its end to point left, it reaches across the view's right half.
    renderer.transform().SetLocalRotation(180.0f);
    s.System().DrawWorld(s.device);
    ASSERT_EQ(s.device.FrameQuads().size(), 1u);
    const DrawQuad q = s.device.FrameQuads()[0];
    // Turned by 180 degrees about its left end at x = 11, the pole covers 1 to 11, so its centre
    // is at x = 6. A culling test that ignored the rotation would still see 11 to 21 and drop it.
    EXPECT_FLOAT_EQ(q.destination.Center().x, 640.0f + 6.0f * 72.0f);
    // The sign flips because a counter-clockwise turn in a world with y up runs the other way on a
    // screen with y down.
    EXPECT_FLOAT_EQ(q.rotationDegrees, -180.0f);
}

TEST(RenderSystem, DisabledInactiveAndSpritelessRenderersDrawNothing) {
    RenderScene s;
    const Sprite& tile = s.atlas.Add("tile", Solid(16, 16, {1, 1, 1, 1}));
    // Every sprite in this test stands at the origin, in full view, so culling cannot be what
    // leaves the frame empty.
    s.AddSprite("Disabled", tile, {0, 0}).SetEnabled(false);
    s.AddSprite("Inactive", tile, {0, 0}).sceneObject().SetActive(false);
    s.AddSprite("Invisible", tile, {0, 0}).color.a = 0.0f;
    s.AddSprite("Empty", tile, {0, 0}).sprite = nullptr;
    SpriteRenderer& destroyed = s.AddSprite("Destroyed", tile, {0, 0});
    Destroy(&destroyed.sceneObject());
    s.runtime.Step(1.0f / 60.0f);

    s.System().DrawWorld(s.device);
    EXPECT_TRUE(s.device.FrameQuads().empty());
}

TEST(RenderSystem, WithoutACameraNothingIsDrawnOrCleared) {
    RenderScene s;
    s.AddSprite("Tile", s.atlas.Add("tile", Solid(16, 16, {1, 1, 1, 1})), {0, 0});
    s.camera->SetEnabled(false);
    s.System().DrawWorld(s.device);
    // Even the clear is left out, so the device keeps whatever it showed before.
    EXPECT_TRUE(s.device.Calls().empty());
}

TEST(RenderSystem, ClearsToTheBackgroundAndUploadsTheAtlas) {
    RenderScene s;
    s.camera->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    const Sprite& tile = s.atlas.Add("tile", Solid(16, 16, {1, 1, 1, 1}));
    s.AddSprite("Tile", tile, {0, 0});
    s.System().DrawWorld(s.device);

    ASSERT_FALSE(s.device.Calls().empty());
    // At 4.5 screen pixels per art pixel the world goes straight to the screen. With a separate
    // target the first call would be SetTarget instead.
    EXPECT_EQ(s.device.Calls()[0].type, NullRenderDevice::Call::Type::Clear);
    EXPECT_EQ(s.device.Calls()[0].color, s.camera->backgroundColor);
    // DrawWorld uploads the atlas by itself and fills in the texture of the existing sprite, so a
    // reference obtained before the draw sees the new id.
    ASSERT_NE(tile.texture, 0u);
    const Image* page = s.device.TextureImage(tile.texture);
    ASSERT_NE(page, nullptr);
    // Reading the device's own image proves that the pixels arrived, not merely that an id was
    // assigned.
    EXPECT_EQ(page->GetPixel(tile.rect.x, tile.rect.y), Color::White());
    EXPECT_EQ(s.device.FrameQuads()[0].texture, tile.texture);
}

TEST(RenderSystem, SpritesAddedLaterReachTheDevice) {
    RenderScene s;
    s.System().DrawWorld(s.device);
    // The count is already above the empty state, because a new atlas owns a page for its missing
    // sprite and the first draw uploads it.
    size_t textures = s.device.LiveTextureCount();
    const Sprite& late = s.atlas.Add("late", Solid(8, 8, {0, 0, 1, 1}));
    s.AddSprite("Late", late, {0, 0});
    s.System().DrawWorld(s.device);
    // Same page, refreshed in place rather than created again.
    EXPECT_EQ(s.device.LiveTextureCount(), textures);
    const Image* page = s.device.TextureImage(late.texture);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPixel(late.rect.x + 3, late.rect.y + 3), (Color{0, 0, 1, 1}));
}

TEST(RenderSystem, RenderersFindSpritesByNameInTheRuntimeAtlas) {
    RenderScene s;
    const Sprite& rock = s.atlas.Add("rock", Solid(16, 16, {0.5f, 0.5f, 0.5f, 1}));
    auto& renderer = s.scene.CreateObject("Rock").AddComponent<SpriteRenderer>();
    renderer.SetSprite("rock");
    EXPECT_EQ(renderer.sprite, &rock);
    renderer.SetSprite("no such rock");
    // An unknown name gives the missing sprite rather than null, so the object stays visible as a
    // placeholder.
    EXPECT_EQ(renderer.sprite, &s.atlas.Missing());
}

TEST(RenderSystem, AWholeScaleDrawsTheWorldSmallAndItsCopyCoversTheScreenOnce) {
    struct Case {
        int width, height;
        float orthographicSize;  // with integerScale
        Vec2 camera;
        int scale;  // screen pixels per art pixel that this gives
    };
    // The scale is the nearest whole number to height / (2 * size) / 16. For 810 and 5.8 that is
    // 69.8 / 16 = 4.36, so 4; for 720 it is 62.1 / 16 = 3.88, also 4. The cameras sit off the
    // pixel grid and one screen has odd sides, so edge texels get cut.
    const Case cases[] = {
        {1440, 810, 5.8f, {12.3f, 7.77f}, 4},
        {1280, 720, 5.8f, {-3.01f, 0.49f}, 4},
        {321, 181, 2.0f, {0.02f, -0.51f}, 3},
        {100, 64, 1.0f, {0.0f, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << "x" << c.height << " camera " << c.camera.x << "," << c.camera.y);
        RenderScene s;
        s.device.SetSize(c.width, c.height);
        s.camera->orthographicSize = c.orthographicSize;
        s.camera->integerScale = true;
        s.camera->transform().SetPosition({c.camera.x, c.camera.y, -10.0f});
        s.AddSprite("Hero", s.atlas.Add("hero", Solid(16, 16, {1, 0, 0, 1})), c.camera);
        s.System().DrawWorld(s.device);

        const auto& calls = s.device.Calls();
        ASSERT_GE(calls.size(), 3u);
        // The target has to be set before anything else, the clear included, or the first calls
        // would land on the screen.
        ASSERT_EQ(calls[0].type, NullRenderDevice::Call::Type::SetTarget);
        const TextureId target = calls[0].target;
        ASSERT_NE(target, 0u);
        const Image* targetImage = s.device.TextureImage(target);
        ASSERT_NE(targetImage, nullptr);
        // The target holds the view at one texel per art pixel, a little past the screen's edges.
        EXPECT_GE(targetImage->width * c.scale, c.width);
        // At scale 4, a 1440-pixel screen needs 360 texels, and up to 364 are accepted. The spare
        // ones cover the part of a texel by which the camera is off the grid.
        EXPECT_LE(targetImage->width * c.scale, c.width + 4 * c.scale);
        // Zero is the screen. Leaving the target set would send later drawing into the world
        // texture.
        EXPECT_EQ(s.device.CurrentTarget(), 0u);

        // Counts how often the copy touches each screen pixel: a gap leaves 0 and an overlap gives
        // 2.
        std::vector<int> covered(static_cast<size_t>(c.width * c.height), 0);
        bool screenAgain = false;
        for (const auto& call : calls) {
            // Draws before the switch back belong to the world pass and use the target's own
            // coordinates, so they must not be counted as screen coverage.
            if (call.type == NullRenderDevice::Call::Type::SetTarget && call.target == 0) screenAgain = true;
            if (!screenAgain || call.type != NullRenderDevice::Call::Type::Draw) continue;
            const DrawQuad& q = call.quad;
            ASSERT_EQ(q.texture, target);
            // The copy has to replace the screen's pixels; blending would let older contents show
            // through translucent texels.
            EXPECT_FALSE(q.blend);
            const Rect& d = q.destination;
            // Whole pixels within the screen, each texel scale pixels wide unless an edge cuts it.
            ASSERT_EQ(d.x, std::floor(d.x));
            ASSERT_EQ(d.y, std::floor(d.y));
            ASSERT_GE(d.x, 0.0f);
            ASSERT_GE(d.y, 0.0f);
            ASSERT_LE(d.x + d.width, static_cast<float>(c.width));
            ASSERT_LE(d.y + d.height, static_cast<float>(c.height));
            // Only a strip one texel wide may be cut by the screen's edge. Wider pieces must be
            // exact multiples, for example 5 texels at scale 4 give 20 pixels.
            if (q.source.width > 1) {
                EXPECT_EQ(d.width, static_cast<float>(q.source.width * c.scale));
            }
            if (q.source.height > 1) {
                EXPECT_EQ(d.height, static_cast<float>(q.source.height * c.scale));
            }
            EXPECT_LE(d.width, static_cast<float>(q.source.width * c.scale));
            // The assertions above keep the rectangle within the screen, so the index into the
            // counters stays in range. They end the test before a bad rectangle could write
            // outside the vector.
            for (int y = static_cast<int>(d.y); y < static_cast<int>(d.y + d.height); ++y) {
                for (int x = static_cast<int>(d.x); x < static_cast<int>(d.x + d.width); ++x) {
                    ++covered[static_cast<size_t>(y * c.width + x)];
                }
            }
        }
        EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }))
            << "every screen pixel is drawn exactly once";
    }
}

TEST(RenderSystem, OtherScalesAndTheSwitchDrawStraightOntoTheScreen) {
    RenderScene s;  // 72 pixels per unit: 4.5 screen pixels per art pixel
    s.AddSprite("Hero", s.atlas.Add("hero", Solid(16, 16, {1, 0, 0, 1})), {0, 0});
    s.System().DrawWorld(s.device);
    s.camera->orthographicSize = 4.5f;  // 80 pixels per unit: a whole 5
    // At 80 / 16 = 5 the scale is whole, so this draw tests the switch rather than the scale.
    s.System().useWorldTarget = false;
    s.System().DrawWorld(s.device);
    for (const auto& call : s.device.Calls()) EXPECT_NE(call.type, NullRenderDevice::Call::Type::SetTarget);
    ASSERT_EQ(s.device.FrameQuads().size(), 1u);
    // One unit is 80 pixels now: 640 - 40 = 600 and 360 - 40 = 320.
    EXPECT_EQ(s.device.FrameQuads()[0].destination, (Rect{600.0f, 320.0f, 80.0f, 80.0f}));
}
