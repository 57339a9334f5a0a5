/*
 * Checks what a tile map turns into when it is drawn. Most tests ask for draw items under a known
 * camera, look one up by its screen position or layer, and compare its source rectangle, flips or
 * tint. They share a fixture that hands a sprite atlas to the render system first, since the
 * source rectangles come from there. The last two do without the fixture: one tests the sorting
 * rules on bare layers, the other draws through a device and counts textures to follow the life of
 * a baked chunk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace engine;

namespace {

// Member order matters: the scene comes out of the runtime, so the runtime must be built before
// it.
struct TilemapRendererFixture : ::testing::Test {
    Runtime runtime;
    SpriteAtlas atlas;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    std::shared_ptr<const Tilemap> map =
        Tilemap::LoadFile(std::string(TEST_FIXTURES_DIR) + "/maps/small.tmj");

    TilemapRendererFixture() {
        atlas.Add("terrain", Image(64, 32));
        atlas.Add("tree", Image(32, 48));
        atlas.Add("rock", Image(16, 16));
        runtime.System<RenderSystem>().SetAtlas(&atlas);
    }

    /// A view that shows exactly the 6 x 4 map at one screen pixel per map pixel.
    static CameraView MapView() { return CameraView({3.0f, 2.0f}, 16.0f, 96, 64); }

    // Compares floats exactly, which works because the views used here put tile corners on whole
    // pixels. The result points into the given vector and is valid only until that vector changes.
    static const WorldDrawItem* At(const std::vector<WorldDrawItem>& items, float x, float y) {
        for (const WorldDrawItem& item : items) {
            if (item.quad.destination.x == x && item.quad.destination.y == y) return &item;
        }
        return nullptr;
    }

    // The sheet may sit anywhere in the atlas, so the tile's offset is added to the sheet's packed
    // position.
    IntRect TerrainTile(int x, int y) const {
        const Sprite* s = atlas.Find("terrain");
        return {s->rect.x + x * 16, s->rect.y + y * 16, 16, 16};
    }
};

}  // namespace

TEST_F(TilemapRendererFixture, DrawsVisibleTileLayersCutFromTheirTilesets) {
    TilemapRenderer& renderer = scene.CreateObject("Map").AddComponent<TilemapRenderer>(map);
    std::vector<WorldDrawItem> items;
    renderer.CollectDrawItems(MapView(), items);
    // 24 ground tiles and the tree; the hidden collision layer is not drawn.
    ASSERT_EQ(items.size(), 25u);

    const WorldDrawItem* first = At(items, 0.0f, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->layer, SortingLayer::Ground);
    EXPECT_EQ(first->quad.source, TerrainTile(0, 0));
    EXPECT_EQ(first->quad.destination, (Rect{0.0f, 0.0f, 16.0f, 16.0f}));
    EXPECT_EQ(first->quad.texture, atlas.Find("terrain")->texture);

    // Cell (1, 0) carries the horizontal flip bit and cell (4, 0) the diagonal one. A
    // transposition cannot be drawn by mirroring alone, so it comes out as a quarter turn combined
    // with a flip.
    const WorldDrawItem* mirrored = At(items, 16.0f, 0.0f);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_TRUE(mirrored->quad.flipX);
    EXPECT_FALSE(mirrored->quad.flipY);
    const WorldDrawItem* transposed = At(items, 64.0f, 0.0f);
    ASSERT_NE(transposed, nullptr);
    EXPECT_EQ(transposed->quad.rotationDegrees, 90.0f);

    // The bottom row, tile 3 (id 2 of the terrain sheet: column 2, row 0).
    const WorldDrawItem* wall = At(items, 64.0f, 48.0f);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->quad.source, TerrainTile(2, 0));
    EXPECT_FLOAT_EQ(wall->sortY, 0.0f);
}

// The expected top edge is 32 - 48 - 4 = -20: the cell's bottom, less the image height, less the
// group's offset. The group's opacity of 0.5 ends up in the tint's alpha.
TEST_F(TilemapRendererFixture, LargeCollectionTilesStandOnTheirCellAndTakeGroupOpacity) {
    TilemapRenderer& renderer = scene.CreateObject("Map").AddComponent<TilemapRenderer>(map);
    std::vector<WorldDrawItem> items;
    renderer.CollectDrawItems(MapView(), items);
    auto tree = std::find_if(items.begin(), items.end(),
                             [](const WorldDrawItem& i) { return i.layer == SortingLayer::Overhead; });
    ASSERT_NE(tree, items.end());
    // Cell (1, 1) has its bottom at map pixel 32; the 32 x 48 image rises from there, and the
    // group's offset moves it up 4 pixels.
    EXPECT_EQ(tree->quad.destination, (Rect{16.0f, -20.0f, 32.0f, 48.0f}));
    EXPECT_EQ(tree->quad.source, atlas.Find("tree")->rect);
    EXPECT_FLOAT_EQ(tree->quad.tint.a, 0.5f);
}

TEST_F(TilemapRendererFixture, AnimatedTilesFollowTheRendererClock) {
    TilemapRenderer& renderer = scene.CreateObject("Map").AddComponent<TilemapRenderer>(map);
    // Collects anew on each call, since an item holds the frame that was current when it was made.
    // The rectangle is returned by value and so outlives the local vector.
    auto waterSource = [&] {
        std::vector<WorldDrawItem> items;
        renderer.CollectDrawItems(MapView(), items);
        return At(items, 80.0f, 0.0f)->quad.source;
    };
    EXPECT_EQ(waterSource(), TerrainTile(1, 1));  // id 5
    // The three frames last 200 ms each. The clock is read at 0, 0.25, 0.45 and 0.65 s, away from
    // the frame changes; at 0.65 s the loop of 0.6 s has begun again.
    runtime.StepSeconds(0.25f);
    EXPECT_EQ(waterSource(), TerrainTile(2, 1));  // id 6 after 200 ms
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(waterSource(), TerrainTile(3, 1));
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(waterSource(), TerrainTile(1, 1));
}

TEST_F(TilemapRendererFixture, OnlyTilesInViewAreCollectedAndTheObjectMovesTheMap) {
    SceneObject& object = scene.CreateObject("Map");
    TilemapRenderer& renderer = object.AddComponent<TilemapRenderer>(map);
    // Keeps the count to ground tiles: the tree stands on cell (1, 1), which is inside this view.
    renderer.layerNames = {"Ground"};
    std::vector<WorldDrawItem> items;
    // Two by two tiles around the map's top-left corner.
    renderer.CollectDrawItems(CameraView({1.0f, 3.0f}, 16.0f, 32, 32), items);
    EXPECT_EQ(items.size(), 4u);

    // Map and camera move by the same 10 units, so the picture must not change: the corner tile is
    // at (0, 0) again.
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    items.clear();
    renderer.CollectDrawItems(CameraView({11.0f, 3.0f}, 16.0f, 32, 32), items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NE(At(items, 0.0f, 0.0f), nullptr);
}

TEST_F(TilemapRendererFixture, SheetFramesStandInForAWholeTilesetImage) {
    SpriteAtlas sheets;
    // This atlas holds the sheet as separate 16 x 16 frames, so local tile id 2 has to resolve to
    // the frame named "terrain_2".
    sheets.AddSheet("terrain", Image(64, 32), 16, 16);
    runtime.System<RenderSystem>().SetAtlas(&sheets);
    TilemapRenderer& renderer = scene.CreateObject("Map").AddComponent<TilemapRenderer>(map);
    renderer.layerNames = {"Ground"};
    std::vector<WorldDrawItem> items;
    renderer.CollectDrawItems(MapView(), items);
    const WorldDrawItem* wall = At(items, 64.0f, 48.0f);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->quad.source, sheets.Find("terrain_2")->rect);
}

TEST_F(TilemapRendererFixture, GroundLayersDrawUnderSpritesAndOverheadOnTop) {
    scene.CreateObject("Map").AddComponent<TilemapRenderer>(map);
    std::vector<WorldDrawItem> items;
    runtime.System<RenderSystem>().CollectVisible(MapView(), items);
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(items.front().layer, SortingLayer::Ground);
    EXPECT_EQ(items.back().layer, SortingLayer::Overhead);
}

TEST(TilemapRenderer, LayerPropertiesAndNamesChooseTheSortingLayer) {
    struct Case {
        std::string name;
        std::string sortingLayer;  // property, empty for none
        int expectedLayer;
        int expectedOrder;  // at index 3
    };
    // A property wins over the name: "Bridge above" goes to the ground because its property says
    // so. At index 3 a ground layer gets 3 - 1000 = -997, an overhead layer keeps the 3, and the
    // default layer gets 0.
    const Case cases[] = {
        {"Ground", "", SortingLayer::Ground, -997},
        {"Water", "", SortingLayer::Ground, -997},
        {"TreeTops Overhead", "", SortingLayer::Overhead, 3},
        {"roofs", "", SortingLayer::Overhead, 3},
        {"Fences", "Default", SortingLayer::Default, 0},
        {"Bridge above", "Ground", SortingLayer::Ground, -997},
    };
    for (const Case& c : cases) {
        TilemapLayer layer;
        layer.name = c.name;
        if (!c.sortingLayer.empty()) {
            layer.properties.Add({"sortingLayer", TilemapPropertyType::String, c.sortingLayer});
        }
        EXPECT_EQ(TilemapRenderer::SortingLayerOf(layer), c.expectedLayer) << c.name;
        EXPECT_EQ(TilemapRenderer::SortingOrderOf(layer, 3), c.expectedOrder) << c.name;
    }
    TilemapLayer ordered;
    ordered.properties.Add({"sortingOrder", TilemapPropertyType::Int, "", 7.0});
    EXPECT_EQ(TilemapRenderer::SortingOrderOf(ordered, 3), 7);
}

TEST(TilemapRendererChunks, GroundIsOneCachedQuadWhoseTextureGoesWithTheRenderer) {
    rendertest::RenderScene s;
    s.atlas.Add("terrain", rendertest::Solid(64, 32, {0.2f, 0.6f, 0.2f, 1.0f}));
    s.atlas.Add("tree", Image(32, 48));
    // A view 4 units high on 128 pixels gives 32 pixels per unit, and 6 x 32 = 192, so the map
    // fills the screen exactly.
    s.device.SetSize(192, 128);
    s.camera->orthographicSize = 2.0f;  // 32 pixels per unit: twice the art's size
    s.camera->integerScale = true;
    s.camera->transform().SetPosition({3.0f, 2.0f, -10.0f});
    auto map = Tilemap::LoadFile(std::string(TEST_FIXTURES_DIR) + "/maps/small.tmj");
    SceneObject& object = s.scene.CreateObject("Map");
    TilemapRenderer& renderer = object.AddComponent<TilemapRenderer>(map);

    s.System().DrawWorld(s.device);
    // Counted after the first draw, because that draw bakes the chunk and creates its texture.
    const size_t textures = s.device.LiveTextureCount();
    EXPECT_EQ(renderer.BakedChunkCount(), 1);
    // The ground's 24 tiles: one chunk quad and the three animated tiles; then the tree.
    EXPECT_EQ(s.System().LastStats().drawn, 5);
    s.System().DrawWorld(s.device);
    EXPECT_EQ(s.device.LiveTextureCount(), textures) << "the chunk is baked once";

    // The texture goes in two steps: destroying the renderer leaves it alive, and the next draw
    // frees it.
    Destroy(&object);
    s.runtime.Step(1.0f / 60.0f);  // destruction takes effect at the end of the frame
    EXPECT_EQ(s.device.LiveTextureCount(), textures) << "not destroyed outside drawing";
    s.System().DrawWorld(s.device);
    EXPECT_EQ(s.device.LiveTextureCount(), textures - 1);
}
