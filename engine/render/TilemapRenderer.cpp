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

bool NameContains(const std::string& name, const char* word) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

int IdSpan(const TilemapTileset& ts) {
    if (!ts.IsImageCollection()) return ts.tileCount;
    return ts.tiles.empty() ? 0 : ts.tiles.back().id + 1;
}

}  // namespace

void TilemapRenderer::SetTilemap(std::shared_ptr<const Tilemap> map) {
    map_ = std::move(map);
    resolvedAtlas_ = nullptr;
}

int TilemapRenderer::SortingLayerOf(const TilemapLayer& layer) {
    if (layer.properties.Has("sortingLayer")) return SortingLayer::FromName(layer.properties.GetString("sortingLayer"));
    if (NameContains(layer.name, "overhead") || NameContains(layer.name, "above") || NameContains(layer.name, "roof")) {
        return SortingLayer::Overhead;
    }
    return SortingLayer::Ground;
}

int TilemapRenderer::SortingOrderOf(const TilemapLayer& layer, int layerIndex) {
    if (layer.properties.Has("sortingOrder")) return layer.properties.GetInt("sortingOrder");
    switch (SortingLayerOf(layer)) {
        case SortingLayer::Ground: return -1000 + layerIndex;
        case SortingLayer::Overhead: return layerIndex;
        default: return 0;
    }
}

void TilemapRenderer::Update() { animationTime += Time::deltaTime; }

void TilemapRenderer::ResolveSprites(SpriteAtlas& atlas) {
    sprites_.clear();
    extraColumns_ = 0;
    extraRows_ = 0;
    const float cellW = static_cast<float>(map_->TileWidth());
    const float cellH = static_cast<float>(map_->TileHeight());
    for (const TilemapTileset& ts : map_->Tilesets()) {
        TilesetSprites s;
        if (ts.IsImageCollection()) {
            s.tiles.assign(static_cast<size_t>(IdSpan(ts)), nullptr);
            for (const TilemapTile& tile : ts.tiles) {
                if (tile.image.empty()) continue;
                s.tiles[static_cast<size_t>(tile.id)] = &atlas.Get(tile.spriteName);
                extraColumns_ = std::max(extraColumns_, static_cast<int>(std::ceil(tile.imageWidth / cellW)) - 1);
                extraRows_ = std::max(extraRows_, static_cast<int>(std::ceil(tile.imageHeight / cellH)) - 1);
            }
        } else if (const Sprite* whole = atlas.Find(ts.spriteName)) {
            s.whole = whole;
        } else if (atlas.Contains(ts.spriteName + "_0")) {
            s.tiles.reserve(static_cast<size_t>(ts.tileCount));
            for (int id = 0; id < ts.tileCount; ++id) s.tiles.push_back(&atlas.Get(ts.spriteName + "_" + std::to_string(id)));
        } else {
            s.whole = &atlas.Get(ts.spriteName);  // logs once; the missing sprite is drawn whole per tile
        }
        if (!ts.IsImageCollection()) {
            extraColumns_ = std::max(extraColumns_, static_cast<int>(std::ceil(ts.tileWidth / cellW)) - 1);
            extraRows_ = std::max(extraRows_, static_cast<int>(std::ceil(ts.tileHeight / cellH)) - 1);
        }
        sprites_.push_back(std::move(s));
    }
}

void TilemapRenderer::CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) {
    if (!map_ || color.a <= 0.0f) return;
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    if (resolvedAtlas_ != &atlas) {
        ResolveSprites(atlas);
        resolvedAtlas_ = &atlas;
    }
    const Tilemap& map = *map_;
    const Vec2 origin = transform().Position().XY();
    const float cellW = static_cast<float>(map.TileWidth()) / Tilemap::kPixelsPerUnit;
    const float cellH = static_cast<float>(map.TileHeight()) / Tilemap::kPixelsPerUnit;
    const Rect bounds = view.WorldBounds();
    const std::vector<TilemapTileset>& tilesets = map.Tilesets();

    const std::vector<TilemapLayer>& layers = map.Layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        const TilemapLayer& layer = layers[li];
        if (layer.kind != TilemapLayerType::Tile) continue;
        if (layerNames.empty() ? !layer.visible
                               : std::find(layerNames.begin(), layerNames.end(), layer.name) == layerNames.end()) {
            continue;
        }
        const int sortingLayer = SortingLayerOf(layer);
        const int order = SortingOrderOf(layer, static_cast<int>(li));
        Color tint = color;
        tint.a *= layer.opacity;
        if (tint.a <= 0.0f) continue;
        const Vec2 layerOrigin = origin + Vec2{layer.offset.x, -layer.offset.y} / Tilemap::kPixelsPerUnit;

        // The cells in view, widened by how far large tiles reach right and up out of their cell.
        float left = (bounds.x - layerOrigin.x) / cellW;
        float right = (bounds.x + bounds.width - layerOrigin.x) / cellW;
        float bottom = (bounds.y - layerOrigin.y) / cellH;
        float top = (bounds.y + bounds.height - layerOrigin.y) / cellH;
        // Cell x spans [x, x + 1] cells from the left; row y spans [H - y - 1, H - y] from the bottom.
        const int rows = map.Height();
        int x0 = std::max(0, static_cast<int>(std::floor(left)) - extraColumns_);
        int x1 = std::min(map.Width() - 1, static_cast<int>(std::ceil(right)) - 1);
        int y0 = std::max(0, rows - static_cast<int>(std::ceil(top)));
        int y1 = std::min(rows - 1, static_cast<int>(std::ceil(static_cast<float>(rows) - bottom)) - 1 + extraRows_);

        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                uint32_t raw = layer.RawGid(x, y);
                if ((raw & Tilemap::kGidMask) == 0) continue;
                Tilemap::TileRef ref = map.Resolve(raw);
                if (!ref) continue;
                const TilemapTileset& ts = *ref.tileset;
                int localId = ref.localId;
                if (const TilemapTile* data = ref.Tile(); data && !data->animation.empty()) {
                    localId = data->AnimationFrameAt(animationTime);
                }
                const TilesetSprites& s = sprites_[static_cast<size_t>(ref.tileset - tilesets.data())];
                const Sprite* sprite = nullptr;
                IntRect source;
                if (!s.tiles.empty() || ts.IsImageCollection()) {
                    if (localId < 0 || static_cast<size_t>(localId) >= s.tiles.size()) continue;
                    sprite = s.tiles[static_cast<size_t>(localId)];
                    if (!sprite) continue;
                    source = sprite->rect;
                } else {
                    sprite = s.whole;
                    if (!sprite) continue;
                    if (sprite == &atlas.Missing()) {
                        source = sprite->rect;
                    } else {
                        IntRect cut = ts.SourceRect(localId);
                        source = {sprite->rect.x + cut.x, sprite->rect.y + cut.y, cut.width, cut.height};
                    }
                }
                float w = static_cast<float>(ts.TileImageWidth(localId)) / Tilemap::kPixelsPerUnit;
                float h = static_cast<float>(ts.TileImageHeight(localId)) / Tilemap::kPixelsPerUnit;
                Rect world{layerOrigin.x + static_cast<float>(x) * cellW + ts.tileOffset.x / Tilemap::kPixelsPerUnit,
                           layerOrigin.y + static_cast<float>(map.Height() - 1 - y) * cellH -
                               ts.tileOffset.y / Tilemap::kPixelsPerUnit,
                           w, h};
                if (!view.Overlaps(world)) continue;
                Tilemap::Orientation o = Tilemap::OrientationOf(ref.gid);
                WorldDrawItem item;
                item.layer = sortingLayer;
                item.order = order;
                item.sortY = world.y;
                item.quad.texture = sprite->texture;
                item.quad.source = source;
                item.quad.destination = view.ToScreenRect(world);
                item.quad.flipX = o.flipX;
                item.quad.flipY = o.flipY;
                item.quad.rotationDegrees = o.rotationDegrees;
                item.quad.tint = tint;
                out.push_back(item);
            }
        }
    }
}

}  // namespace engine
