#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TilemapObject.h"
#include "engine/render/TilemapProperties.h"

namespace engine {

enum class TilemapLayerType { Tile, Object, Image };

/// One layer of a Tiled map. Group layers are flattened when the map is loaded: their children
/// appear in drawing order with the group's visibility, opacity and offset folded in.
struct TilemapLayer {
    int id = 0;
    std::string name;
    /// Tiled's layer class (1.9 and later), or empty.
    std::string type;
    TilemapLayerType kind = TilemapLayerType::Tile;
    bool visible = true;
    float opacity = 1.0f;
    /// Drawing offset in map pixels (x right, y down).
    Vec2 offset;
    TilemapProperties properties;

    /// Tile layers: `width` x `height` global tile ids, row by row from the top-left, each with
    /// Tiled's flip bits in its top bits (see Tilemap::Decode); 0 is an empty cell.
    int width = 0;
    int height = 0;
    std::vector<uint32_t> data;

    /// Object layers.
    std::vector<TilemapObject> objects;

    /// The raw id at a cell (0 outside the layer).
    uint32_t RawGid(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return data[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

}  // namespace engine
