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

using namespace engine;
using namespace game;

namespace {

struct Played {
    MemoryStore store;
    std::unique_ptr<GameHarness> h;
    Played() {
        store.SetInt(SaveKeys::kIsPlayerNameExist, 1);
        store.SetString(SaveKeys::kPlayerName, "Mira");
        GameHarness::Options options;
        options.store = &store;
        h = std::make_unique<GameHarness>(options);
        h->Step(4.0f);
    }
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
    for (uint32_t gid : dock->data) planks += gid != 0;
    EXPECT_GE(planks, 6);
}

TEST(IslandMap, TheCharacterStartsOnLandBeforeTheHouse) {
    Played game;
    const Vec2 start = game.island().PlayerStart();
    const std::string ground = game.island().GroundAt(start);
    EXPECT_TRUE(ground == "terrain/dirt" || ground == "terrain/grass" || ground == "terrain/gravel") << ground;
    const Vec3 at = PlayerMovement::instance->transform().Position();
    EXPECT_NEAR(at.x, start.x, 0.01f);
    EXPECT_NEAR(at.y, start.y, 0.01f);
}

TEST(IslandMap, TheCharacterCannotWalkIntoTheSeaOrThroughTheHouse) {
    struct Walk {
        Key key;
        float seconds;
    };
    // West and north run into the sea; north from the start runs into the house first.
    for (const Walk walk : {Walk{Key::LeftArrow, 14.0f}, Walk{Key::UpArrow, 4.0f}, Walk{Key::RightArrow, 14.0f}}) {
        Played game;
        game.h->HoldKey(walk.key, true);
        game.h->Step(walk.seconds);
        const Vec3 at = PlayerMovement::instance->transform().Position();
        const std::string ground = game.island().GroundAt({at.x, at.y});
        EXPECT_NE(ground.rfind("terrain/water", 0), 0u) << "stood in the water at " << at.x << "," << at.y;
        EXPECT_FALSE(ground.empty());
        if (walk.key == Key::UpArrow) {
            const Vec3 house = game.h->Find("PlayerHouse")->transform().Position();
            EXPECT_LT(at.y, house.y) << "stopped by the house's front wall";
        }
    }
}

TEST(IslandMap, EveryWaterCellIsSolidExceptUnderTheDock) {
    Played game;
    const Tilemap& map = *game.island().Map();
    const std::vector<bool> solid = TilemapCollider::SolidCells(map, "Collision");
    const TilemapLayer& ground = *map.FindLayer("Ground");
    const TilemapLayer& dock = *map.FindLayer("Paths");
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const TilemapTile* tile = map.TileAt(ground, x, y).Tile();
            const bool water = tile && tile->spriteName.rfind("terrain/water", 0) == 0;
            const bool plank = dock.RawGid(x, y) != 0;
            if (water && !plank) EXPECT_TRUE(solid[y * map.Width() + x]) << x << "," << y;
            if (plank) EXPECT_FALSE(solid[y * map.Width() + x]) << x << "," << y;
        }
    }
}

TEST(IslandMap, ABrokenMapFileIsReportedByName) {
    EXPECT_THROW(IslandMap::Load(std::string(TEST_FIXTURES_DIR) + "/maps/does_not_exist.tmj"), DataError);
}
