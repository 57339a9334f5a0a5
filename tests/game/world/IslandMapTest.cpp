// The home island: a place to walk around in, bounded by water and walls.

#include <gtest/gtest.h>

#include "engine/core/DataError.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/core/SaveKeys.h"
#include "game/player/PlayerMovement.h"
#include "game/world/IslandMap.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Checks the home island both as map data and as a place to walk in. A started game gives access
// to the island component, and through it to the tile map, the ground name under a point and the
// starting position. The walking tests place the body, hold arrow keys, step frames and compare
// where the character ends up with the map. Ground names beginning with "terrain/water" count as
// water, and a non-zero tile in the "Paths" layer counts as dock planking, which may be walked on
// above water.
struct Played : game::test::PlayedGame {
    IslandMap& island() { return *h->FindComponent<IslandMap>("HomeIsland"); }
};

}  // namespace

TEST(IslandMap, HasTheHouseTheShopsTheDockAndTheBoat) {
    Played game;
    SceneObject& scenery = *game.h->Find("Scenery");
    for (const char* name : {"PlayerHouse", "Armoury", "PotionShop", "GeneralStore", "Tavern", "FishingHut", "Boat"}) {
        SceneObject* object = scenery.FindChild(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_NE(object->GetComponent<SpriteRenderer>(), nullptr) << name;
    }
    const Tilemap& map = *game.island().Map();
    const TilemapLayer* dock = map.FindLayer("Paths");
    ASSERT_NE(dock, nullptr);
    int planks = 0;
    // A gid of 0 is an empty cell, so each comparison adds 1 for a laid plank and 0 otherwise.
    for (uint32_t gid : dock->data) planks += gid != 0;
    EXPECT_GE(planks, 6);
}

TEST(IslandMap, TheCharacterStartsOnLandBeforeTheHouse) {
    Played game;
    const Vec2 start = game.island().PlayerStart();
    const std::string ground = game.island().GroundAt(start);
    EXPECT_TRUE(ground == "terrain/dirt" || ground == "terrain/grass" || ground == "terrain/gravel") << ground;
    // The map's starting point is only half the matter: the character must also have been put
    // there when the scene loaded.
    const Vec3 at = PlayerMovement::instance->transform().Position();
    EXPECT_NEAR(at.x, start.x, 0.01f);
    EXPECT_NEAR(at.y, start.y, 0.01f);
}

TEST(IslandMap, TheCharacterCannotWalkIntoTheSeaWhicheverWayItGoes) {
    Played game;
    PlayerMovement& player = *PlayerMovement::instance;
    Rigidbody2D& body = *player.GetComponent<Rigidbody2D>();
    const Tilemap& map = *game.island().Map();
    const TilemapLayer& planks = *map.FindLayer("Paths");
    const SceneObject& dock = *game.h->Find("DockBollard");
    struct Walk {
        std::vector<Key> keys;
        float seconds;
    };
    // Long enough to cross the whole island: each walk ends pressed against the shore.
    const Walk walks[] = {{{Key::LeftArrow}, 16},
                          {{Key::RightArrow}, 16},
                          {{Key::UpArrow}, 12},
                          {{Key::DownArrow}, 12},
                          {{Key::LeftArrow, Key::UpArrow}, 14},
                          {{Key::RightArrow, Key::UpArrow}, 14},
                          {{Key::LeftArrow, Key::DownArrow}, 14},
                          {{Key::RightArrow, Key::DownArrow}, 14}};
    const Vec3 dockAt = dock.transform().Position();
    // From the front of the house, and from the dock's end out at sea.
    for (const Vec2 from : {player.playerStartingPosition, Vec2{dockAt.x + 0.5f, dockAt.y}}) {
        for (const Walk& walk : walks) {
            body.SetPosition(from);
            game.h->StepFrames(2);
            for (Key key : walk.keys) game.h->HoldKey(key, true);
            // At 60 frames a second, a 16 second walk is 960 frames, looked at every 10, which
            // makes 96 checks. Checking along the way also catches a crossing of water that ends
            // on land again.
            for (int frame = 0; frame < static_cast<int>(walk.seconds * 60); frame += 10) {
                game.h->StepFrames(10);
                const Vec3 at = player.transform().Position();
                const std::string ground = game.island().GroundAt({at.x, at.y});
                // This has to come before the water check, because an empty name does not begin
                // with "terrain/water" and would pass as dry ground.
                ASSERT_FALSE(ground.empty()) << "left the map at " << at.x << "," << at.y;
                const auto cell = map.WorldToCell({at.x, at.y});
                // The cell is tested before it is read, since a point outside the map has none.
                const bool onPlanks = cell && planks.RawGid(cell->x, cell->y) != 0;
                ASSERT_TRUE(onPlanks || ground.rfind("terrain/water", 0) != 0)
                    << "stood in the water at " << at.x << "," << at.y << " walking from " << from.x << "," << from.y;
            }
            // Keys stay down until released, so without this the next walk would mix its direction
            // with this one.
            for (Key key : walk.keys) game.h->HoldKey(key, false);
        }
    }
}

TEST(IslandMap, TheCharacterCannotWalkThroughTheBuildings) {
    Played game;
    PlayerMovement& player = *PlayerMovement::instance;
    Rigidbody2D& body = *player.GetComponent<Rigidbody2D>();
    for (const char* name : {"PlayerHouse", "Armoury", "PotionShop", "GeneralStore", "Tavern", "FishingHut"}) {
        const Vec3 foot = game.h->Find(name)->transform().Position();
        body.SetPosition({foot.x, foot.y - 1.5f});  // in front of the door
        game.h->StepFrames(2);
        game.h->HoldKey(Key::UpArrow, true);
        game.h->Step(3.0f);
        game.h->HoldKey(Key::UpArrow, false);
        const Vec3 at = player.transform().Position();
        // With the foot of a building at y = 10, the walk starts at 8.5 and must end between 9 and
        // 10. The upper bound shows that the wall held, the lower one that the character really
        // walked up to it.
        EXPECT_LT(at.y, foot.y) << "walked into " << name;
        EXPECT_GT(at.y, foot.y - 1.0f) << "something else stopped the walk to " << name;
    }
}

TEST(IslandMap, EveryWaterCellIsSolidExceptUnderTheDock) {
    Played game;
    const Tilemap& map = *game.island().Map();
    // One flag per cell, row after row: on a map 40 cells wide, cell (3, 2) would be entry 2 * 40
    // + 3 = 83.
    const std::vector<bool> solid = TilemapCollider::SolidCells(map, "Collision");
    const TilemapLayer& ground = *map.FindLayer("Ground");
    const TilemapLayer& dock = *map.FindLayer("Paths");
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const TilemapTile* tile = map.TileAt(ground, x, y).Tile();
            // An empty cell has no tile, hence the null test first; rfind with position 0 matches
            // only at the start of the name.
            const bool water = tile && tile->spriteName.rfind("terrain/water", 0) == 0;
            const bool plank = dock.RawGid(x, y) != 0;
            if (water && !plank) {
                EXPECT_TRUE(solid[y * map.Width() + x]) << x << "," << y;
            }
            // Planks must be open whatever lies under them. Cells with neither water nor plank are
            // left unchecked, as buildings may block them.
            if (plank) {
                EXPECT_FALSE(solid[y * map.Width() + x]) << x << "," << y;
            }
        }
    }
}

// Load is static, so no game has to be started for this.
TEST(IslandMap, ABrokenMapFileIsReportedByName) {
    EXPECT_THROW(IslandMap::Load(std::string(TEST_FIXTURES_DIR) + "/maps/does_not_exist.tmj"), DataError);
}
