/*
 * Turns a tilemap file into scene objects and answers questions about the result. Load names tile
 * images through SpriteNameForTileImage, and GroundAt later returns those same names. Build puts
 * renderer, collider and this component on one root, stores the map in it and hangs the scenery
 * below. PlayerStart and GroundAt depend on that stored map.
 */
#include "game/world/IslandMap.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapCollider.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace game {

std::string IslandMap::SpriteNameForTileImage(const std::string& imagePath) {
    std::string name = imagePath;
    // Cuts after the last "sprites/", whose length is 8, so "a/sprites/b/sprites/c.png" becomes
    // "c". A path without it keeps its folders.
    if (size_t at = name.rfind("sprites/"); at != std::string::npos) name = name.substr(at + 8);
    // The length test leaves a name that is nothing but ".png" as it is.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

std::shared_ptr<const Tilemap> IslandMap::Load(const std::string& path) {
    TilemapLoadOptions options;
    options.spriteNameForImage = SpriteNameForTileImage;
    return Tilemap::LoadFile(path, options);
}

IslandMap& IslandMap::Build(SceneObject& parent, const std::string& name, std::shared_ptr<const Tilemap> map) {
    SceneObject& root = parent.CreateChild(name);
    root.AddComponent<TilemapRenderer>(map);
    root.AddComponent<TilemapCollider>(map);
    auto& island = root.AddComponent<IslandMap>();
    island.map_ = map;

    SceneObject& scenery = root.CreateChild("Scenery");
    for (const TilemapObject* object : map->Objects()) {
        const std::string sprite = object->properties.GetString("sprite");
        // Objects without a sprite, such as a bare marker point, make no scenery.
        if (sprite.empty()) continue;
        SceneObject& thing = scenery.CreateChild(object->name.empty() ? object->type : object->name);
        const Vec2 at = map->ObjectWorldCenter(*object);
        thing.transform().SetLocalPosition({at.x, at.y, 0.0f});
        auto& renderer = thing.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        // Flat things on the ground (sand patches, lily pads) lie under the characters.
        if (const std::string layer = object->properties.GetString("sortingLayer"); !layer.empty()) {
            renderer.SetSortingLayerName(layer);
        }
        const float w = object->properties.GetFloat("colliderW");
        const float h = object->properties.GetFloat("colliderH");
        // Both sides must be positive; otherwise the thing is drawn but does not block.
        if (w > 0.0f && h > 0.0f) {
            thing.AddComponent<BoxCollider2D>(Vec2{w, h}).SetOffset({0.0f, object->properties.GetFloat("colliderY")});
        }
    }
    return island;
}

Vec2 IslandMap::PlayerStart() const {
    if (!map_) return {};
    if (const TilemapObject* start = map_->FindObject("PlayerStart")) {
        // The object's centre is relative to the map, so the root's position is added.
        const Vec3 origin = transform().Position();
        return map_->ObjectWorldCenter(*start) + Vec2{origin.x, origin.y};
    }
    return {map_->Width() * 0.5f, map_->Height() * 0.5f};
}

// Returns "" without a map, outside it, without a "Ground" layer and on an empty cell, so IsSandAt
// is false in all these cases.
std::string IslandMap::GroundAt(Vec2 world) const {
    if (!map_) return "";
    const Vec3 origin = transform().Position();
    // Cells count from the map's own origin, so the root's position is taken off first.
    const auto cell = map_->WorldToCell(world - Vec2{origin.x, origin.y});
    const TilemapLayer* ground = map_->FindLayer("Ground");
    if (!cell || !ground) return "";
    const Tilemap::TileRef tile = map_->TileAt(*ground, cell->x, cell->y);
    const TilemapTile* data = tile.Tile();
    return data ? data->spriteName : "";
}

}  // namespace game
