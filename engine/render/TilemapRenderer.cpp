/*
 * Turns the tile layers of a Tilemap into draw items for one camera view. CollectDrawItems drives
 * the work: it resolves sprites again after a change of map or atlas, finds the cells in view, and
 * gives each layer either to CollectChunks, which draws textures baked from blocks of cells, or to
 * CollectTile, cell by cell. A chunk is baked when it first comes into view and kept in chunks_
 * for later frames, its texture belonging to chunkDevice_. Animated tiles stay out of the textures
 * and are drawn singly, timed by animationTime.
 */
#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Only `name` is lowered, so `word` must be given in lower case. The lambda takes unsigned char
// because tolower is undefined for negative values, which bytes of UTF-8 text can be.
bool NameContains(const std::string& name, const char* word) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

// The last tile gives the size of a collection, which relies on the tiles being sorted by id: ids
// 0 and 5 span 6.
int IdSpan(const TilemapTileset& ts) {
    if (!ts.IsImageCollection()) return ts.tileCount;
    return ts.tiles.empty() ? 0 : ts.tiles.back().id + 1;
}

/// Copies a square tile from `source` in `page` to (left, top) in `chunk`, mirrored, then
/// turned clockwise, as the render device draws a tile's quad.
void CopyTile(const Image& page, const IntRect& source, Tilemap::Orientation o, Image& chunk, int left,
              int top) {
    const int size = source.width;
    // Any rotation other than 0 is treated as one clockwise quarter turn.
    const bool turned = o.rotationDegrees != 0.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A quarter turn clockwise shows the mirrored picture's (y, size - 1 - x) at (x, y).
            int u = turned ? y : x;
            // In a turned tile of 16 pixels, the top-left pixel (0, 0) comes from (0, 15), the
            // bottom-left of the mirrored picture.
            int v = turned ? size - 1 - x : y;
            // The flips follow the turn here because the loop works back from the drawn pixel to
            // its source, undoing the last step first.
            if (o.flipX) u = size - 1 - u;
            if (o.flipY) v = size - 1 - v;
            const uint8_t* from =
                &page.pixels[(static_cast<size_t>(source.y + v) * page.width + source.x + u) * 4];
            uint8_t* to = &chunk.pixels[(static_cast<size_t>(top + y) * chunk.width + left + x) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

bool EveryPixelOpaque(const Image& image) {
    // A pixel has four bytes with alpha last, so the walk starts at byte 3.
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255) return false;
    }
    return true;
}

// Rounds up, so a partly filled chunk at the edge counts too. With chunks of 16 cells, 40 cells
// would need (40 + 15) / 16 = 3.
int ChunksAlong(int cells) {
    return (cells + TilemapRenderer::kChunkCells - 1) / TilemapRenderer::kChunkCells;
}

}  // namespace

TilemapRenderer::~TilemapRenderer() {
    ReleaseChunks();
}

// Forgetting the atlas makes the next CollectDrawItems with a map run ResolveSprites, which also
// releases the chunks baked from the old one. Until then the sprite tables still describe the old
// map.
void TilemapRenderer::SetTilemap(std::shared_ptr<const Tilemap> map) {
    map_ = std::move(map);
    resolvedAtlas_ = nullptr;
}

// A "sortingLayer" property settles it. Without one the name decides, whatever its letter case:
// "Roof tiles" goes overhead, "Floor" to the ground.
int TilemapRenderer::SortingLayerOf(const TilemapLayer& layer) {
    if (layer.properties.Has("sortingLayer"))
        return SortingLayer::FromName(layer.properties.GetString("sortingLayer"));
    if (NameContains(layer.name, "overhead") || NameContains(layer.name, "above") ||
        NameContains(layer.name, "roof")) {
        return SortingLayer::Overhead;
    }
    return SortingLayer::Ground;
}

// Without a "sortingOrder" property, layer 3 gets -997 on the ground and 3 overhead, so later
// layers cover earlier ones. Elsewhere the order is 0 for every layer, which leaves sortY to tell
// tiles apart.
int TilemapRenderer::SortingOrderOf(const TilemapLayer& layer, int layerIndex) {
    if (layer.properties.Has("sortingOrder")) return layer.properties.GetInt("sortingOrder");
    switch (SortingLayerOf(layer)) {
        case SortingLayer::Ground:
            return -1000 + layerIndex;
        case SortingLayer::Overhead:
            return layerIndex;
        default:
            return 0;
    }
}

void TilemapRenderer::Update() {
    // One clock serves the whole map, so copies of an animated tile stay in step.
    animationTime += Time::deltaTime;
}

void TilemapRenderer::ReleaseChunks() {
    RenderSystem* system = DrawingSystem();
    for (const LayerChunks& layer : chunks_) {
        for (const Chunk& chunk : layer.chunks) {
            // A texture goes back to the device that made it, so chunkDevice_ may be cleared only
            // after this loop. Handle 0 means that the chunk has no texture.
            if (system && chunk.texture != 0) system->ReleaseTexture(chunkDevice_, chunk.texture);
        }
    }
    chunks_.clear();
    chunkDevice_ = nullptr;
}

// Counts chunks that hold a texture; one that was baked without finding a tile to copy is left
// out.
int TilemapRenderer::BakedChunkCount() const {
    int count = 0;
    for (const LayerChunks& layer : chunks_) {
        for (const Chunk& chunk : layer.chunks) count += chunk.texture != 0 ? 1 : 0;
    }
    return count;
}

// Rebuilds what depends on the pair of map and atlas. sprites_ and fitsCells_ get one entry per
// tileset, in the map's order, so a tileset's index serves for both. Chunks are released first
// because their pixels came from the old sprites. The stored pointers lead into the atlas, which
// is why another atlas needs a new run.
void TilemapRenderer::ResolveSprites(SpriteAtlas& atlas) {
    ReleaseChunks();
    sprites_.clear();
    fitsCells_.clear();
    extraColumns_ = 0;
    extraRows_ = 0;
    const float cellW = static_cast<float>(map_->TileWidth());
    const float cellH = static_cast<float>(map_->TileHeight());
    for (const TilemapTileset& ts : map_->Tilesets()) {
        TilesetSprites s;
        if (ts.IsImageCollection()) {
            // Indexed by local id; ids that the collection lacks keep nullptr and draw nothing.
            s.tiles.assign(static_cast<size_t>(IdSpan(ts)), nullptr);
            for (const TilemapTile& tile : ts.tiles) {
                if (tile.image.empty()) continue;
                s.tiles[static_cast<size_t>(tile.id)] = &atlas.Get(tile.spriteName);
                // Counts the cells a tile reaches beyond its own: an image 40 pixels wide over 16
                // pixel cells gives ceil(2.5) - 1 = 2.
                extraColumns_ =
                    std::max(extraColumns_, static_cast<int>(std::ceil(tile.imageWidth / cellW)) - 1);
                extraRows_ = std::max(extraRows_, static_cast<int>(std::ceil(tile.imageHeight / cellH)) - 1);
            }
        } else if (const Sprite* whole = atlas.Find(ts.spriteName)) {
            // The atlas holds the sheet as one sprite, and TileSource cuts each tile out of it.
            s.whole = whole;
        } else if (atlas.Contains(ts.spriteName + "_0")) {
            // The atlas holds the sheet as single tiles named by local id, such as grass_0 and
            // grass_1.
            s.tiles.reserve(static_cast<size_t>(ts.tileCount));
            for (int id = 0; id < ts.tileCount; ++id)
                s.tiles.push_back(&atlas.Get(ts.spriteName + "_" + std::to_string(id)));
        } else {
            s.whole = &atlas.Get(ts.spriteName);  // logs once; the missing sprite is drawn whole per tile
        }
        if (!ts.IsImageCollection()) {
            extraColumns_ = std::max(extraColumns_, static_cast<int>(std::ceil(ts.tileWidth / cellW)) - 1);
            extraRows_ = std::max(extraRows_, static_cast<int>(std::ceil(ts.tileHeight / cellH)) - 1);
        }
        // Only tiles that fill their cell exactly can be baked. Cells must be square because
        // CopyTile uses one size for both sides and a quarter turn has to fit, and an offset would
        // push a tile into its neighbours.
        bool fits =
            map_->TileWidth() == map_->TileHeight() && ts.tileOffset.x == 0.0f && ts.tileOffset.y == 0.0f;
        for (int id = 0; fits && id < IdSpan(ts); ++id) {
            fits = ts.TileImageWidth(id) == map_->TileWidth() && ts.TileImageHeight(id) == map_->TileHeight();
        }
        fitsCells_.push_back(fits);
        sprites_.push_back(std::move(s));
    }
}

// One used tile that does not fit rules out the whole layer, wherever it lies. The scan visits
// every cell, so UseChunks runs it once per layer and remembers the result.
bool TilemapRenderer::FitsCells(const TilemapLayer& layer) const {
    const Tilemap& map = *map_;
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            Tilemap::TileRef ref = map.Resolve(layer.RawGid(x, y));
            if (ref && !fitsCells_[static_cast<size_t>(ref.tileset - map.Tilesets().data())]) return false;
        }
    }
    return true;
}

// Finds a tile's sprite and its pixels in the atlas page. On false there is nothing to draw, and
// `source` has not been set.
bool TilemapRenderer::TileSource(size_t tilesetIndex, const TilemapTileset& ts, int localId,
                                 const SpriteAtlas& atlas, const Sprite*& sprite, IntRect& source) const {
    const TilesetSprites& s = sprites_[tilesetIndex];
    // The second test keeps a collection without tiles from being handled as a sheet.
    if (!s.tiles.empty() || ts.IsImageCollection()) {
        if (localId < 0 || static_cast<size_t>(localId) >= s.tiles.size()) return false;
        sprite = s.tiles[static_cast<size_t>(localId)];
        if (!sprite) return false;
        source = sprite->rect;
        return true;
    }
    sprite = s.whole;
    if (!sprite) return false;
    // The missing sprite has a size of its own, so the grid of the sheet cannot be applied to it.
    if (sprite == &atlas.Missing()) {
        source = sprite->rect;
    } else {
        IntRect cut = ts.SourceRect(localId);
        // SourceRect counts from the corner of the sheet: a cut at (16, 32) in a sprite at (100,
        // 200) is read from (116, 232).
        source = {sprite->rect.x + cut.x, sprite->rect.y + cut.y, cut.width, cut.height};
    }
    return true;
}

void TilemapRenderer::CollectTile(const CameraView& view, const LayerDraw& draw, int x, int y,
                                  const SpriteAtlas& atlas, std::vector<WorldDrawItem>& out) const {
    const Tilemap& map = *map_;
    uint32_t raw = draw.layer->RawGid(x, y);
    if ((raw & Tilemap::kGidMask) == 0) return;
    Tilemap::TileRef ref = map.Resolve(raw);
    if (!ref) return;
    const TilemapTileset& ts = *ref.tileset;
    int localId = ref.localId;
    if (const TilemapTile* data = ref.Tile(); data && !data->animation.empty()) {
        // From here on localId is the tile of the current frame, so sprite and size follow the
        // frame, while the flips still come from the cell.
        localId = data->AnimationFrameAt(animationTime);
    }
    const Sprite* sprite = nullptr;
    IntRect source;
    if (!TileSource(static_cast<size_t>(ref.tileset - map.Tilesets().data()), ts, localId, atlas, sprite,
                    source)) {
        return;
    }
    const float cellW = static_cast<float>(map.TileWidth()) / Tilemap::kPixelsPerUnit;
    const float cellH = static_cast<float>(map.TileHeight()) / Tilemap::kPixelsPerUnit;
    float w = static_cast<float>(ts.TileImageWidth(localId)) / Tilemap::kPixelsPerUnit;
    float h = static_cast<float>(ts.TileImageHeight(localId)) / Tilemap::kPixelsPerUnit;
    // World y points up while rows count down: in a map of 10 rows, row 0 lies 9 cells above the
    // origin. A large tile grows right and up from the bottom-left of its cell. Tiled's y offset
    // points down, so it is subtracted.
    Rect world{draw.origin.x + static_cast<float>(x) * cellW + ts.tileOffset.x / Tilemap::kPixelsPerUnit,
               draw.origin.y + static_cast<float>(map.Height() - 1 - y) * cellH -
                   ts.tileOffset.y / Tilemap::kPixelsPerUnit,
               w, h};
    if (!view.Overlaps(world)) return;
    Tilemap::Orientation o = Tilemap::OrientationOf(ref.gid);
    WorldDrawItem item;
    item.layer = draw.sortingLayer;
    item.order = draw.order;
    // The bottom edge is the sorting key, so a tall tile sorts by its foot and not by its height.
    item.sortY = world.y;
    item.quad.texture = sprite->texture;
    item.quad.source = source;
    item.quad.destination = view.ToScreenRect(world);
    item.quad.flipX = o.flipX;
    item.quad.flipY = o.flipY;
    item.quad.rotationDegrees = o.rotationDegrees;
    item.quad.tint = draw.tint;
    out.push_back(item);
}

void TilemapRenderer::BakeChunk(Chunk& chunk, const TilemapLayer& layer, IntRect cells, RenderDevice& device,
                                const SpriteAtlas& atlas) const {
    const Tilemap& map = *map_;
    const int tile = map.TileWidth();
    Image image(cells.width * tile, cells.height * tile);
    bool anyTile = false;
    for (int y = cells.y; y < cells.y + cells.height; ++y) {
        for (int x = cells.x; x < cells.x + cells.width; ++x) {
            Tilemap::TileRef ref = map.Resolve(layer.RawGid(x, y));
            if (!ref) continue;
            if (const TilemapTile* data = ref.Tile(); data && !data->animation.empty()) {
                // Only the cell is noted, as y * width + x; CollectChunks splits the number again
                // and draws the frame that is due.
                chunk.animatedCells.push_back(y * map.Width() + x);
                continue;
            }
            const Sprite* sprite = nullptr;
            IntRect source;
            size_t tileset = static_cast<size_t>(ref.tileset - map.Tilesets().data());
            if (!TileSource(tileset, *ref.tileset, ref.localId, atlas, sprite, source) || sprite->page < 0 ||
                source.width != tile || source.height != tile) {
                continue;
            }
            CopyTile(atlas.PageImage(sprite->page), source, Tilemap::OrientationOf(ref.gid), image,
                     (x - cells.x) * tile, (y - cells.y) * tile);
            anyTile = true;
        }
    }
    // Set even when no tile was copied, so an empty chunk is not baked again on each frame.
    chunk.baked = true;
    if (!anyTile) return;
    chunk.opaque = EveryPixelOpaque(image);
    chunk.texture = device.CreateTexture(image);
}

void TilemapRenderer::CollectChunks(const CameraView& view, const LayerDraw& draw, size_t layerIndex,
                                    IntRect cells, RenderDevice& device, const SpriteAtlas& atlas,
                                    std::vector<WorldDrawItem>& out) {
    const Tilemap& map = *map_;
    std::vector<Chunk>& layerChunks = chunks_[layerIndex].chunks;
    const float cell = static_cast<float>(map.TileWidth()) / Tilemap::kPixelsPerUnit;
    const int lastRow = (cells.y + cells.height - 1) / kChunkCells;
    const int lastColumn = (cells.x + cells.width - 1) / kChunkCells;
    for (int cy = cells.y / kChunkCells; cy <= lastRow; ++cy) {
        for (int cx = cells.x / kChunkCells; cx <= lastColumn; ++cx) {
            // Chunks at the right and bottom edges are cut to the cells the map has left.
            IntRect chunkCells{cx * kChunkCells, cy * kChunkCells,
                               std::min(kChunkCells, map.Width() - cx * kChunkCells),
                               std::min(kChunkCells, map.Height() - cy * kChunkCells)};
            Chunk& chunk = layerChunks[static_cast<size_t>(cy * ChunksAlong(map.Width()) + cx)];
            if (!chunk.baked) BakeChunk(chunk, *draw.layer, chunkCells, device, atlas);
            for (int index : chunk.animatedCells) {
                int x = index % map.Width();
                int y = index / map.Width();
                // A chunk can reach beyond the view, so its animated cells are tested against the
                // visible range one by one.
                if (x >= cells.x && x < cells.x + cells.width && y >= cells.y && y < cells.y + cells.height) {
                    CollectTile(view, draw, x, y, atlas, out);
                }
            }
            if (chunk.texture == 0) continue;
            // The bottom edge is measured from the last row of the chunk: in a map of 40 rows, a
            // chunk of rows 16 to 31 starts 40 - 16 - 16 = 8 cells above the origin.
            Rect world{
                draw.origin.x + static_cast<float>(chunkCells.x) * cell,
                draw.origin.y + static_cast<float>(map.Height() - chunkCells.y - chunkCells.height) * cell,
                static_cast<float>(chunkCells.width) * cell, static_cast<float>(chunkCells.height) * cell};
            WorldDrawItem item;
            item.layer = draw.sortingLayer;
            item.order = draw.order;
            item.sortY = world.y + world.height;  // its tiles do not overlap: any order among them will do
            item.quad.texture = chunk.texture;
            item.quad.source = {0, 0, chunkCells.width * map.TileWidth(),
                                chunkCells.height * map.TileHeight()};
            item.quad.destination = view.ToScreenRect(world);
            item.quad.tint = draw.tint;
            // Blending is left out only when neither a pixel nor the tint lets anything behind
            // show through.
            item.quad.blend = !(chunk.opaque && draw.tint.a >= 1.0f);
            out.push_back(item);
        }
    }
}

bool TilemapRenderer::UseChunks(size_t layerIndex, const LayerDraw& draw) {
    if (draw.sortingLayer == SortingLayer::Default) return false;  // its tiles y-sort one by one
    LayerChunks& layer = chunks_[layerIndex];
    // The answer is kept as the size of `chunks`: a map has at least one cell, so a suitable layer
    // gets at least one chunk, and an empty list means tile by tile.
    if (!layer.checked) {
        layer.checked = true;
        if (FitsCells(*draw.layer)) {
            layer.chunks.resize(
                static_cast<size_t>(ChunksAlong(map_->Width()) * ChunksAlong(map_->Height())));
        }
    }
    return !layer.chunks.empty();
}

void TilemapRenderer::CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) {
    if (!map_ || color.a <= 0.0f) return;
    RenderSystem& system = Runtime::Current().System<RenderSystem>();
    SpriteAtlas& atlas = system.Atlas();
    if (resolvedAtlas_ != &atlas) {
        ResolveSprites(atlas);
        resolvedAtlas_ = &atlas;
    }
    const Tilemap& map = *map_;
    // Chunks hold the tiles at the art's size, so they serve only a view at that size.
    RenderDevice* device = system.DrawingDevice();
    const bool chunked = device && view.PixelsPerUnit() == Tilemap::kPixelsPerUnit;
    if (chunked && chunkDevice_ != device) {
        chunks_.clear();  // textures of another device, which frees its own
        chunkDevice_ = device;
    }
    // Each layer of the map gets an entry, even one that is never baked, so the layer's index
    // serves for chunks_ as well.
    if (chunked && chunks_.empty()) chunks_.resize(map.Layers().size());
    const Vec2 origin = transform().Position().XY();
    const float cellW = static_cast<float>(map.TileWidth()) / Tilemap::kPixelsPerUnit;
    const float cellH = static_cast<float>(map.TileHeight()) / Tilemap::kPixelsPerUnit;
    const Rect bounds = view.WorldBounds();

    const std::vector<TilemapLayer>& layers = map.Layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        const TilemapLayer& layer = layers[li];
        if (layer.kind != TilemapLayerType::Tile) continue;
        // Names in layerNames replace the visible flag: a hidden layer is drawn if listed, and a
        // visible one is skipped if not.
        if (layerNames.empty()
                ? !layer.visible
                : std::find(layerNames.begin(), layerNames.end(), layer.name) == layerNames.end()) {
            continue;
        }
        LayerDraw draw{&layer, SortingLayerOf(layer), SortingOrderOf(layer, static_cast<int>(li)), color, {}};
        draw.tint.a *= layer.opacity;
        if (draw.tint.a <= 0.0f) continue;
        // Layer offsets are pixels with y down, hence the change of sign and the division into
        // world units.
        draw.origin = origin + Vec2{layer.offset.x, -layer.offset.y} / Tilemap::kPixelsPerUnit;

        // The cells in view, widened by how far large tiles reach right and up out of their cell.
        float left = (bounds.x - draw.origin.x) / cellW;
        float right = (bounds.x + bounds.width - draw.origin.x) / cellW;
        float bottom = (bounds.y - draw.origin.y) / cellH;
        float top = (bounds.y + bounds.height - draw.origin.y) / cellH;
        // Cell x spans [x, x + 1] cells from the left; row y spans [H - y - 1, H - y] from the bottom.
        const int rows = map.Height();
        // Wide tiles reach to the right, so some that start left of the view can still show in it.
        int x0 = std::max(0, static_cast<int>(std::floor(left)) - extraColumns_);
        // A view that ends exactly at 10.0 gives 9, since cell 10 would only touch the edge.
        int x1 = std::min(map.Width() - 1, static_cast<int>(std::ceil(right)) - 1);
        // With 20 rows and the top of the view at 12.5, this gives 20 - 13 = 7, the row that spans
        // 12 to 13.
        int y0 = std::max(0, rows - static_cast<int>(std::ceil(top)));
        // With 20 rows and the bottom of the view at 2.0, this gives 18 - 1 = 17, the row that
        // spans 2 to 3. The extra rows go on this end because tall tiles below the view reach up
        // into it.
        int y1 = std::min(rows - 1,
                          static_cast<int>(std::ceil(static_cast<float>(rows) - bottom)) - 1 + extraRows_);
        if (x0 > x1 || y0 > y1) continue;

        if (chunked && UseChunks(li, draw)) {
            CollectChunks(view, draw, li, {x0, y0, x1 - x0 + 1, y1 - y0 + 1}, *device, atlas, out);
            continue;
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) CollectTile(view, draw, x, y, atlas, out);
        }
    }
}

}  // namespace engine
