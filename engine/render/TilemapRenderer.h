#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Tilemap.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SpriteAtlas;
struct Sprite;

/// Draws the tile layers of a Tilemap in the world pass, with the map's bottom-left corner at
/// its object's position (the object's rotation and scale are not applied). Only the tiles in
/// view are collected.
///
/// Each tile layer goes to a sorting layer: its custom property "sortingLayer" ("Ground",
/// "Default" or "Overhead") if set, else "Overhead" when its name contains "overhead", "above"
/// or "roof" (any case), else "Ground". Within that, the property "sortingOrder" (int) if set,
/// else the layer's place in the map: Ground layers get -1000 + index (under sprites on the
/// Ground layer, in map order), Overhead layers get their index, Default layers 0 (so their
/// tiles y-sort with the characters by the bottom of each tile). Invisible layers (Tiled's eye
/// icon, also through a hidden group) are not drawn: hide the collision layer in Tiled.
///
/// Sprites: a single-image tileset draws from the atlas sprite named like its image, cutting
/// each tile out of it; if the atlas instead holds the image as a sheet (name_0, name_1...,
/// SpriteAtlas::AddSheet), the frame of the tile's id is used. A collection tile draws its own
/// image's sprite, its bottom-left corner on the cell's (as Tiled does for larger images).
/// Missing sprites are logged once by the atlas and show the "missing" sprite.
class TilemapRenderer : public WorldDrawable {
public:
    TilemapRenderer() = default;
    explicit TilemapRenderer(std::shared_ptr<const Tilemap> map) : map_(std::move(map)) {}

    /// The map to draw (shared with its collider and the game code); nullptr draws nothing.
    void SetTilemap(std::shared_ptr<const Tilemap> map);
    const Tilemap* GetTilemap() const { return map_.get(); }
    const std::shared_ptr<const Tilemap>& SharedTilemap() const { return map_; }

    /// The tile layers to draw, by name; empty draws every visible tile layer.
    std::vector<std::string> layerNames;
    /// Multiplies every tile; alpha fades the whole map.
    Color color = Color::White();
    /// Seconds on the clock that animated tiles (water) follow; Update adds game time.
    float animationTime = 0.0f;

    /// The sorting layer and order a tile layer is drawn with (see the class comment).
    static int SortingLayerOf(const TilemapLayer& layer);
    static int SortingOrderOf(const TilemapLayer& layer, int layerIndex);

    /// Looks the sprites up again on the next draw (after sprites were added to the atlas).
    void RefreshSprites() { resolvedAtlas_ = nullptr; }

    void Update() override;
    void CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) override;

private:
    /// The sprites of one tileset, looked up once per atlas.
    struct TilesetSprites {
        const Sprite* whole = nullptr;      // single image, cut per tile
        std::vector<const Sprite*> tiles;   // per local id: collection images or sheet frames
    };

    void ResolveSprites(SpriteAtlas& atlas);

    std::shared_ptr<const Tilemap> map_;
    std::vector<TilesetSprites> sprites_;
    const SpriteAtlas* resolvedAtlas_ = nullptr;
    int extraColumns_ = 0;  // how far large tiles reach right of their cell, in cells
    int extraRows_ = 0;     // and above it
};

}  // namespace engine
