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
///
/// Drawn at the art's own size (the world target of RenderSystem), the tiles of a Ground or
/// Overhead layer are baked into cached chunks of kChunkCells x kChunkCells cells, one texture
/// and one quad each, made on first sight and kept while the map lasts; only animated tiles are
/// still drawn one by one. A layer holding a tile that reaches out of its cell (larger images,
/// tile offsets) is always drawn tile by tile, as are Default layers, which y-sort per tile.
class TilemapRenderer : public WorldDrawable {
public:
    /// Cells along each side of a cached chunk.
    static constexpr int kChunkCells = 16;

    TilemapRenderer() = default;
    explicit TilemapRenderer(std::shared_ptr<const Tilemap> map) : map_(std::move(map)) {}
    ~TilemapRenderer() override;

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
    /// Chunks baked so far (textures made), for tests and tools.
    int BakedChunkCount() const;

    void Update() override;
    void CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) override;

private:
    /// The sprites of one tileset, looked up once per atlas.
    struct TilesetSprites {
        const Sprite* whole = nullptr;     // single image, cut per tile
        std::vector<const Sprite*> tiles;  // per local id: collection images or sheet frames
    };

    /// How one tile layer is drawn this frame.
    struct LayerDraw {
        const TilemapLayer* layer = nullptr;
        int sortingLayer = 0;
        int order = 0;
        Color tint;
        Vec2 origin;  // world units, the layer's lower-left corner
    };
    /// A cached block of one layer's static tiles; its animated cells are drawn one by one.
    struct Chunk {
        bool baked = false;
        bool opaque = false;  // every pixel covered: drawn without blending
        TextureId texture = 0;
        std::vector<int> animatedCells;  // y * map width + x
    };
    /// The chunks of one tile layer, row by row; none if the layer is drawn per tile.
    struct LayerChunks {
        bool checked = false;  // FitsCells asked
        std::vector<Chunk> chunks;
    };

    void ResolveSprites(SpriteAtlas& atlas);
    /// The sprite and its pixels that draw tile `localId` of tileset `tilesetIndex`; false if
    /// nothing is drawn.
    bool TileSource(size_t tilesetIndex, const TilemapTileset& tileset, int localId, const SpriteAtlas& atlas,
                    const Sprite*& sprite, IntRect& source) const;
    void CollectTile(const CameraView& view, const LayerDraw& draw, int x, int y, const SpriteAtlas& atlas,
                     std::vector<WorldDrawItem>& out) const;
    void CollectChunks(const CameraView& view, const LayerDraw& draw, size_t layerIndex, IntRect cells,
                       RenderDevice& device, const SpriteAtlas& atlas, std::vector<WorldDrawItem>& out);
    void BakeChunk(Chunk& chunk, const TilemapLayer& layer, IntRect cells, RenderDevice& device,
                   const SpriteAtlas& atlas) const;
    /// True if the layer is drawn from chunks (made ready for them on first call).
    bool UseChunks(size_t layerIndex, const LayerDraw& draw);
    /// True if every tile of the layer fits its cell, so that the layer can be chunked.
    bool FitsCells(const TilemapLayer& layer) const;
    /// Hands the chunks' textures back to the render system and forgets the chunks.
    void ReleaseChunks();

    std::shared_ptr<const Tilemap> map_;
    std::vector<TilesetSprites> sprites_;
    const SpriteAtlas* resolvedAtlas_ = nullptr;
    int extraColumns_ = 0;                       // how far large tiles reach right of their cell, in cells
    int extraRows_ = 0;                          // and above it
    std::vector<bool> fitsCells_;                // per tileset: every tile's image fills exactly one cell
    std::vector<LayerChunks> chunks_;            // per layer of the map, once chunks are drawn
    const RenderDevice* chunkDevice_ = nullptr;  // the device the chunk textures belong to
};

}  // namespace engine
