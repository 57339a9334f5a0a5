/*
 * Checks that a loaded map file gives the layers, tilesets, tiles and objects it describes, and
 * that a damaged file is refused with a message saying where the trouble is. Most tests load the
 * same 6 x 4 fixture and read a different side of it. Three spaces recur: map pixels with y down,
 * cells with row 0 at the top, and world units with y up and the map's bottom-left at the origin.
 * The flip test needs no file; it replays two ways of turning a tile on a small grid and compares
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/render/Tilemap.h"

using namespace engine;

namespace {

const std::string kMaps = std::string(TEST_FIXTURES_DIR) + "/maps/";

std::shared_ptr<const Tilemap> Small() { return Tilemap::LoadFile(kMaps + "small.tmj"); }

}  // namespace

TEST(Tilemap, ReadsSizeLayersAndTilesetsInDrawingOrder) {
    auto map = Small();
    EXPECT_EQ(map->Width(), 6);
    EXPECT_EQ(map->Height(), 4);
    EXPECT_EQ(map->TileWidth(), 16);
    EXPECT_EQ(map->Properties().GetString("music"), "island");

    ASSERT_EQ(map->Layers().size(), 4u);  // the group "Decor" is flattened into its child
    EXPECT_EQ(map->Layers()[0].name, "Ground");
    EXPECT_EQ(map->Layers()[1].name, "Collision");
    EXPECT_FALSE(map->Layers()[1].visible);
    const TilemapLayer* overhead = map->FindLayer("Overhead");
    ASSERT_NE(overhead, nullptr);
    EXPECT_FLOAT_EQ(overhead->opacity, 0.5f);             // from the group
    EXPECT_EQ(overhead->offset, Vec2(0.0f, -4.0f));       // from the group
    EXPECT_EQ(map->Layers()[3].kind, TilemapLayerType::Object);

    ASSERT_EQ(map->Tilesets().size(), 2u);
    const TilemapTileset& terrain = map->Tilesets()[0];
    EXPECT_EQ(terrain.name, "terrain");
    EXPECT_NE(terrain.source.find("terrain.tsj"), std::string::npos);  // external file
    EXPECT_EQ(terrain.spriteName, "terrain");
    // Local id 6 in a sheet 4 tiles wide is column 2, row 1, hence pixel (32, 16).
    EXPECT_EQ(terrain.SourceRect(6), (IntRect{32, 16, 16, 16}));
    const TilemapTileset& props = map->Tilesets()[1];
    EXPECT_TRUE(props.IsImageCollection());
    // Terrain's 8 tiles take the global ids 1 to 8, so the next tileset begins at 9.
    EXPECT_EQ(props.firstGid, 9);
    // Ids in a collection may have gaps: 3 exists here although 1 does not, so a tile is found by
    // its id and not by its position.
    ASSERT_NE(props.FindTile(3), nullptr);
    EXPECT_EQ(props.FindTile(3)->spriteName, "rock");
    EXPECT_FALSE(props.HasTile(1));  // a gap in the collection
}

TEST(Tilemap, ResolvesGidsAndTheirFlipBits) {
    auto map = Small();
    const TilemapLayer& ground = *map->FindLayer("Ground");
    struct Case {
        int x;
        int y;
        int localId;
        bool h;
        bool v;
        bool d;
    };
    // Row 0 of the ground layer holds the flip states under test. The flip bits are split off the
    // stored number, so (0, 0), (1, 0) and (3, 0) all give local id 0.
    const Case cases[] = {{0, 0, 0, false, false, false}, {1, 0, 0, true, false, false}, {2, 0, 1, false, true, false},
                          {3, 0, 0, true, true, false},   {4, 0, 0, false, false, true}, {5, 0, 5, false, false, false}};
    for (const Case& c : cases) {
        Tilemap::TileRef ref = map->TileAt(ground, c.x, c.y);
        // A cell without a tile gives a reference that tests false, hence the assert before its
        // tileset is used.
        ASSERT_TRUE(ref) << c.x << "," << c.y;
        EXPECT_EQ(ref.tileset->name, "terrain");
        EXPECT_EQ(ref.localId, c.localId) << c.x << "," << c.y;
        EXPECT_EQ(ref.gid.flipHorizontal, c.h) << c.x << "," << c.y;
        EXPECT_EQ(ref.gid.flipVertical, c.v) << c.x << "," << c.y;
        EXPECT_EQ(ref.gid.flipDiagonal, c.d) << c.x << "," << c.y;
    }
    const TilemapLayer& overhead = *map->FindLayer("Overhead");
    EXPECT_FALSE(map->TileAt(overhead, 0, 0));
    Tilemap::TileRef tree = map->TileAt(overhead, 1, 1);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree.tileset->name, "props");
    EXPECT_EQ(tree.tileset->TileImageHeight(tree.localId), 48);
    EXPECT_FALSE(map->TileAt(ground, 6, 0));  // outside
}

// Computes the picture twice for each combination of flip bits, once by the map format's rule and
// once by what the render device does with the orientation, and demands the same grid. The nine
// values all differ, so a wrong turn or mirror cannot pass by chance.
TEST(Tilemap, FlipBitsMapOntoQuadFlipsAndQuarterTurns) {
    // A 3x3 picture with no symmetry, as pixel values indexed [y][x] (y down).
    using Grid = std::array<std::array<int, 3>, 3>;
    const Grid picture{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}};
    // Tiled: transpose for the diagonal bit, then mirror horizontally, then vertically.
    auto tiled = [&](bool h, bool v, bool d) {
        Grid out{};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Each output pixel looks up where it came from, so the steps are undone
                // backwards: the mirrors first, then the transposition by swapping the indices.
                // For H+D the output corner (0, 0) gives sx = 2, sy = 0 and reads picture[2][0] =
                // 7.
                int sx = x, sy = y;
                if (h) sx = 2 - sx;
                if (v) sy = 2 - sy;
                out[y][x] = d ? picture[sx][sy] : picture[sy][sx];
            }
        }
        return out;
    };
    // The render device: mirror the texture, then turn it clockwise on screen about its centre.
    auto device = [&](const Tilemap::Orientation& o) {
        Grid flipped{};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) flipped[y][x] = picture[o.flipY ? 2 - y : y][o.flipX ? 2 - x : x];
        }
        Grid out = flipped;
        // Replays only whole, non-negative quarter turns; for -90 the loop would do nothing.
        for (int turns = static_cast<int>(o.rotationDegrees) / 90; turns > 0; --turns) {
            Grid turned{};
            for (int y = 0; y < 3; ++y) {
                // Pixel (x, y) lands in row x, column 2 - y: the 1 in the top-left corner goes to
                // the top right, and the 7 in the bottom-left corner to the top left.
                for (int x = 0; x < 3; ++x) turned[x][2 - y] = out[y][x];  // clockwise with y down
            }
            out = turned;
        }
        return out;
    };
    for (int bits = 0; bits < 8; ++bits) {
        Tilemap::Gid gid{1, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        EXPECT_EQ(device(Tilemap::OrientationOf(gid)), tiled(gid.flipHorizontal, gid.flipVertical, gid.flipDiagonal))
            << "h " << gid.flipHorizontal << " v " << gid.flipVertical << " d " << gid.flipDiagonal;
    }
    // And Tiled's named rotations: H+D is a quarter turn clockwise.
    Tilemap::Orientation cw = Tilemap::OrientationOf({1, true, false, true});
    EXPECT_EQ(cw.rotationDegrees, 90.0f);
    EXPECT_FALSE(cw.flipX || cw.flipY);
}

TEST(Tilemap, TileDataAndAnimationsComeFromTheTileset) {
    auto map = Small();
    const TilemapTileset& terrain = map->Tilesets()[0];
    const TilemapTile* wall = terrain.FindTile(2);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->type, "Wall");
    EXPECT_TRUE(wall->properties.GetBool("collides"));

    const TilemapTile* water = terrain.FindTile(5);
    ASSERT_NE(water, nullptr);
    // Three frames of 0.2 s. A time past the end wraps, so 0.65 s is read as 0.05 s and shows the
    // first frame.
    EXPECT_FLOAT_EQ(water->AnimationLength(), 0.6f);
    EXPECT_EQ(water->AnimationFrameAt(0.0f), 5);
    EXPECT_EQ(water->AnimationFrameAt(0.25f), 6);
    EXPECT_EQ(water->AnimationFrameAt(0.5f), 7);
    EXPECT_EQ(water->AnimationFrameAt(0.65f), 5);  // loops
}

TEST(Tilemap, ObjectLayerGivesTypesBoxesAndProperties) {
    auto map = Small();
    std::vector<const TilemapObject*> chests = map->ObjectsOfType("Chest");
    ASSERT_EQ(chests.size(), 1u);
    const TilemapObject& chest = *chests[0];
    EXPECT_EQ(chest.name, "StarterChest");
    EXPECT_EQ(chest.layerName, "Objects");
    EXPECT_EQ(chest.properties.GetInt("itemCode"), 350);
    EXPECT_TRUE(chest.properties.GetBool("locked"));
    EXPECT_EQ(chest.properties.GetString("label"), "Old chest");
    EXPECT_FLOAT_EQ(chest.properties.GetFloat("weight"), 2.5f);
    EXPECT_EQ(chest.properties.GetInt("missing", -1), -1);
    // World rectangles are placed by their bottom-left corner. The chest's box begins at map pixel
    // (32, 16), 1 unit below the map's top at y 4, and is 1 unit high, so its bottom is at 4 - 1 -
    // 1 = 2.
    EXPECT_EQ(map->ObjectWorldRect(chest), (Rect{2.0f, 2.0f, 1.0f, 1.0f}));

    const TilemapObject* start = map->FindObject("PlayerStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->type, "SpawnPoint");  // Tiled 1.9 writes "class"
    EXPECT_TRUE(start->point);
    EXPECT_EQ(map->ObjectWorldCenter(*start), Vec2(2.5f, 0.5f));

    // A tile object is written by its bottom-left corner; its box is kept top-left like the others.
    const TilemapObject* rock = map->FindObject("Rock");
    ASSERT_NE(rock, nullptr);
    // Global id 12 less the tileset's first id 9 is local id 3, the rock. Its box is 16 pixels
    // high, so a bottom edge at 64 becomes a top edge at 48.
    EXPECT_EQ(rock->gid, 12u);
    EXPECT_FLOAT_EQ(rock->y, 48.0f);
    EXPECT_EQ(map->ObjectWorldRect(*rock), (Rect{5.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(map->Objects().size(), 3u);
}

// World x is pixel x / 16 and world y is 4 - pixel y / 16, so pixel (24, 8) and world point (1.5,
// 3.5) are the same place.
TEST(Tilemap, WorldCoordinatesPutTheMapTopLeftAtItsHeight) {
    auto map = Small();
    EXPECT_EQ(map->PixelToWorld({0.0f, 0.0f}), Vec2(0.0f, 4.0f));
    EXPECT_EQ(map->PixelToWorld({96.0f, 64.0f}), Vec2(6.0f, 0.0f));
    EXPECT_EQ(map->WorldToPixel({1.5f, 3.5f}), Vec2(24.0f, 8.0f));
    EXPECT_EQ(map->CellWorldRect(0, 0), (Rect{0.0f, 3.0f, 1.0f, 1.0f}));
    EXPECT_EQ(map->CellWorldRect(5, 3), (Rect{5.0f, 0.0f, 1.0f, 1.0f}));
    ASSERT_TRUE(map->WorldToCell({5.5f, 0.2f}).has_value());
    EXPECT_EQ(*map->WorldToCell({5.5f, 0.2f}), (Tilemap::TileCoord{5, 3}));
    // Both points miss the map by less than a cell. Rounding toward zero before the range check
    // would put them in column 0 and row 0, so these two cases guard against that.
    EXPECT_FALSE(map->WorldToCell({-0.1f, 1.0f}).has_value());
    EXPECT_FALSE(map->WorldToCell({1.0f, 4.01f}).has_value());
}

TEST(Tilemap, SpriteNamesCanBeChosenByTheCaller) {
    TilemapLoadOptions options;
    // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps to
    // 0, so the whole name is kept.
    options.spriteNameForImage = [](const std::string& image) { return "tiles/" + image.substr(image.rfind('/') + 1); };
    auto map = Tilemap::LoadFile(kMaps + "small.tmj", options);
    EXPECT_EQ(map->Tilesets()[0].spriteName, "tiles/terrain.png");
    EXPECT_EQ(map->Tilesets()[1].FindTile(0)->spriteName, "tiles/tree.png");
}

TEST(Tilemap, BrokenMapsNameTheFileAndWhatIsWrong) {
    struct Case {
        const char* file;
        std::string fragment;
    };
    // After the file name comes the place: a path into the JSON, or line and column where the text
    // cannot be parsed. Global id 99 in a tileset with first id 1 is reported as local tile 98. A
    // field missing inside an external tileset is reported under the tileset's file name and not
    // the map's.
    const Case cases[] = {
        {"bad_json.tmj", "bad_json.tmj: line 3, column 1: invalid JSON"},
        {"no_layers.tmj", "no_layers.tmj: /: missing field \"layers\""},
        {"isometric.tmj", "isometric.tmj: /orientation: orientation \"isometric\" is not supported"},
        {"infinite.tmj", "infinite.tmj: /infinite: infinite maps are not supported"},
        {"zero_width.tmj", "zero_width.tmj: /width: must be greater than 0"},
        {"gid_out_of_range.tmj",
         "gid_out_of_range.tmj: /layers/0/data/1: tile id 99 at cell (1, 0) of layer \"Ground\" is out of range: "
         "tileset \"terrain\" (first id 1) has no tile 98"},
        {"no_tilesets.tmj", "no_tilesets.tmj: /layers/0/data/1: tile id 1 at cell (1, 0) of layer \"Ground\" is in no tileset"},
        {"collection_gap.tmj", "collection_gap.tmj: /layers/0/data/1: tile id 2 at cell (1, 0) of layer \"Props\" is out of range"},
        {"missing_tileset.tmj", "missing_tileset.tmj: /tilesets/0/source: cannot open tileset \"nowhere.tsj\""},
        {"xml_tileset.tmj", "xml_tileset.tmj: /tilesets/0/source: tileset \"terrain.tsx\" is in Tiled's XML format"},
        {"broken_tileset.tmj", "broken.tsj: /: missing field \"tilewidth\""},
        {"wrong_data_length.tmj", "wrong_data_length.tmj: /layers/0/data: layer \"Ground\" has 3 tile ids, expected 2"},
        {"base64.tmj", "base64.tmj: /layers/0/encoding: tile layer encoding \"base64\" is not supported"},
        {"text_gid.tmj", "text_gid.tmj: /layers/0/data/1: expected a tile id (an integer of 0 or more), found \"2\""},
        {"bad_property.tmj",
         "bad_property.tmj: /layers/0/objects/0/properties/0/value: property \"locked\" of type bool needs true or false"},
        {"object_without_x.tmj", "object_without_x.tmj: /layers/0/objects/0: missing field \"x\""},
    };
    for (const Case& c : cases) {
        try {
            Tilemap::LoadFile(kMaps + "bad/" + c.file);
            // Records the failure and goes on, so one file that loads by mistake does not hide the
            // results of the rest.
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.fragment), std::string::npos) << "expected \"" << c.fragment << "\" in: " << message;
        }
    }
}

TEST(Tilemap, MissingMapFileIsADataError) {
    try {
        Tilemap::LoadFile(kMaps + "nowhere.tmj");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere.tmj: does not exist"), std::string::npos);
    }
}
