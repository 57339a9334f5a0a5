/*
 * Checks how the solid cells of a tile map become physics boxes. The path runs from the map's
 * collision layer and tile flags to a flat grid of booleans, from there to a short list of merged
 * rectangles, and at last to static box colliders that a point query can hit. The first two stages
 * are tested as plain functions on data, the last in a scene that is stepped before each group of
 * point queries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapCollider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

std::shared_ptr<const Tilemap> Small() {
    return Tilemap::LoadFile(std::string(TEST_FIXTURES_DIR) + "/maps/small.tmj");
}

/// Cells from rows of '#' (solid) and '.' (open).
std::vector<bool> Cells(const std::vector<std::string>& rows) {
    // Cells are stored row by row from the top, so cell (x, y) is at index y * width + x; this
    // holds only if the rows are equally long.
    std::vector<bool> cells;
    for (const std::string& row : rows) {
        for (char c : row) cells.push_back(c == '#');
    }
    return cells;
}

}  // namespace

TEST(TilemapCollider, SolidCellsComeFromTheCollisionLayerAndCollidingTiles) {
    auto map = Small();
    std::vector<bool> solid = TilemapCollider::SolidCells(*map, "Collision");
    // The collision layer, plus the ground tile at (4, 3) whose tileset tile has collides = true.
    EXPECT_EQ(solid, Cells({"###..#", "###..#", ".....#", "#.###."}));
}

TEST(TilemapCollider, RunsOfSolidCellsMergeIntoFewBoxes) {
    struct Case {
        const char* label;
        std::vector<std::string> rows;
        std::vector<IntRect> boxes;
    };
    // Boxes are {x, y, width, height} in cells. In the L shape the bottom row is a longer run than
    // the single cells above it, so it gets its own box instead of extending theirs.
    const Case cases[] = {
        {"fixture", {"###..#", "###..#", ".....#", "#.###."}, {{0, 0, 3, 2}, {5, 0, 1, 3}, {0, 3, 1, 1}, {2, 3, 3, 1}}},
        {"empty", {"...", "..."}, {}},
        {"full", {"###", "###", "###"}, {{0, 0, 3, 3}}},
        {"checkerboard", {"#.", ".#"}, {{0, 0, 1, 1}, {1, 1, 1, 1}}},
        {"L shape", {"#..", "#..", "###"}, {{0, 0, 1, 2}, {0, 2, 3, 1}}},
        {"runs end at the edge", {"..##", "..##"}, {{2, 0, 2, 2}}},
    };
    for (const Case& c : cases) {
        int width = static_cast<int>(c.rows[0].size());
        int height = static_cast<int>(c.rows.size());
        EXPECT_EQ(TilemapCollider::MergeCells(Cells(c.rows), width, height), c.boxes) << c.label;
    }
}

TEST(TilemapCollider, BuildsStaticBoxesWhereTheSolidCellsAre) {
    Runtime runtime;
    SceneObject& object = runtime.Scenes().LoadSceneNow("Test").CreateObject("Map");
    TilemapCollider& collider = object.AddComponent<TilemapCollider>(Small());
    ASSERT_NE(collider.CollisionObject(), nullptr);
    EXPECT_EQ(collider.CollisionObject()->GetComponents<BoxCollider2D>().size(), 4u);
    runtime.Step(0.02f);

    // World: the map's bottom-left at the object, 1 unit per 16-px tile, y up.
    struct Probe {
        Vec2 point;
        bool solid;
    };
    // World y counts up while rows count down: in this map of 4 rows, row r covers y from 3 - r to
    // 4 - r. So (2.9, 2.1) is column 2, row 1.
    const Probe probes[] = {{{0.5f, 3.5f}, true},   // cell (0, 0)
                            {{2.9f, 2.1f}, true},   // cell (2, 1), same box
                            {{3.5f, 3.5f}, false},  // cell (3, 0)
                            {{5.5f, 1.5f}, true},   // cell (5, 2)
                            {{4.5f, 0.5f}, true},   // cell (4, 3): a colliding ground tile
                            {{1.5f, 0.5f}, false}};
    for (const Probe& p : probes) {
        EXPECT_EQ(Physics2D::OverlapPoint(p.point) != nullptr, p.solid) << p.point.x << ", " << p.point.y;
    }

    // Moving the object by 10 must carry the boxes along: the old point becomes free and the same
    // cell is hit at x 10.5.
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    runtime.Step(0.02f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 3.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({10.5f, 3.5f}), nullptr);
}

TEST(TilemapCollider, ReplacingTheMapReplacesTheColliders) {
    Runtime runtime;
    SceneObject& object = runtime.Scenes().LoadSceneNow("Test").CreateObject("Map");
    TilemapCollider& collider = object.AddComponent<TilemapCollider>(Small());
    runtime.Step(0.02f);
    collider.SetTilemap(nullptr);
    runtime.Step(0.02f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 3.5f}), nullptr);
    // Checked besides the point query, which would not notice an emptied child object or a stale
    // box list.
    EXPECT_EQ(object.ChildCount(), 0u);
    EXPECT_TRUE(collider.CellBoxes().empty());
}
