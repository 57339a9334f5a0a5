/*
 * Turns a map's solid tiles into box colliders on a child object. Build marks the cells with
 * SolidCells, joins them with MergeCells, then adds one collider per rectangle, converting y-down
 * cells to y-up world units. The first build happens in Awake; a map set before that is only
 * stored.
 */
#include "engine/render/TilemapCollider.h"

#include <map>
#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TilemapCollider::SetTilemap(std::shared_ptr<const Tilemap> map) {
    map_ = std::move(map);
    if (awake_) Build();
}

void TilemapCollider::Awake() {
    awake_ = true;
    Build();
}

std::vector<bool> TilemapCollider::SolidCells(const Tilemap& map, std::string_view collisionLayerName) {
    const int w = map.Width();
    const int h = map.Height();
    std::vector<bool> solid(static_cast<size_t>(w) * static_cast<size_t>(h), false);
    for (const TilemapLayer& layer : map.Layers()) {
        if (layer.kind != TilemapLayerType::Tile) continue;
        bool wholeLayer = layer.name == collisionLayerName || layer.properties.GetBool("collides");
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                // Layers can only add solid cells. Without this skip, the per-tile assignment
                // below could clear a cell that an earlier layer made solid.
                if (solid[i]) continue;
                // RawGid gives 0 outside the layer, so a layer smaller than the map adds nothing
                // there.
                uint32_t raw = layer.RawGid(x, y);
                if ((raw & Tilemap::kGidMask) == 0) continue;
                if (wholeLayer) {
                    solid[i] = true;
                } else if (const TilemapTile* tile = map.Resolve(raw).Tile()) {
                    solid[i] = tile->properties.GetBool("collides");
                }
            }
        }
    }
    return solid;
}

std::vector<IntRect> TilemapCollider::MergeCells(const std::vector<bool>& solid, int width, int height) {
    std::vector<IntRect> boxes;
    // Boxes still open at the row above, by their (x, width) run.
    std::map<std::pair<int, int>, size_t> open;
    for (int y = 0; y < height; ++y) {
        // Holds only this row's runs, so a box without an equal run here stops growing, even if
        // the same run returns further down.
        std::map<std::pair<int, int>, size_t> next;
        int x = 0;
        while (x < width) {
            if (!solid[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            int start = x;
            while (x < width && solid[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]) ++x;
            std::pair<int, int> run{start, x - start};
            // Start and width must both match. Rows 110, 110, 111 give a 2 x 2 box, then a
            // separate 3 x 1 box for the last row.
            auto it = open.find(run);
            if (it != open.end()) {
                ++boxes[it->second].height;
                next[run] = it->second;
            } else {
                next[run] = boxes.size();
                boxes.push_back({start, y, x - start, 1});
            }
        }
        open = std::move(next);
    }
    return boxes;
}

void TilemapCollider::Build() {
    if (SceneObject* old = holder_.Get()) {
        old->SetActive(false);  // its colliders leave the world now, the object at the frame's end
        Destroy(old);
    }
    holder_.Reset();
    boxes_.clear();
    // The old colliders and boxes are already gone here, so setting a null map removes the
    // collision.
    if (!map_) return;
    boxes_ = MergeCells(SolidCells(*map_, collisionLayerName), map_->Width(), map_->Height());

    SceneObject& holder = sceneObject().CreateChild("TilemapCollision");
    holder_ = &holder;
    const float cellW = static_cast<float>(map_->TileWidth()) / Tilemap::kPixelsPerUnit;
    const float cellH = static_cast<float>(map_->TileHeight()) / Tilemap::kPixelsPerUnit;
    for (const IntRect& box : boxes_) {
        Vec2 size{static_cast<float>(box.width) * cellW, static_cast<float>(box.height) * cellH};
        // Row y counts down from the top; the box's bottom row is y + height - 1.
        Vec2 lowerLeft{static_cast<float>(box.x) * cellW,
                       static_cast<float>(map_->Height() - box.y - box.height) * cellH};
        BoxCollider2D& collider = holder.AddComponent<BoxCollider2D>(size);
        // The offset is the box's centre. On a 10-row map with 16-pixel tiles, cell box (2, 7) of
        // 3 x 2 has its lower left at (2, 1) and its offset at (3.5, 2).
        collider.SetOffset(lowerLeft + size * 0.5f);
        // The bits are copied during the build, so later changes to these fields take effect at
        // the next one.
        collider.SetCategoryBits(categoryBits);
        collider.SetMaskBits(maskBits);
    }
}

}  // namespace engine
