#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TilemapProperties.h"

namespace engine {

/// An object of a Tiled object layer: a placed thing the game builds from its type (a chest,
/// a spawn point, a door), with its box and properties. Coordinates are map pixels as Tiled
/// shows them (origin at the map's top-left, y down) with (x, y) the box's top-left corner —
/// for tile objects too, whose file position Tiled writes at the bottom-left (the loader moves
/// it). Tilemap::ObjectWorldRect and ObjectWorldCenter give world units.
struct TilemapObject {
    int id = 0;
    std::string name;
    /// Tiled's "type" (up to 1.8) or "class" (1.9 and later): what the game places here.
    std::string type;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// Degrees clockwise, as Tiled shows it.
    float rotation = 0.0f;
    bool visible = true;
    bool point = false;
    bool ellipse = false;
    /// Polygon or polyline corners relative to (x, y), map pixels.
    std::vector<Vec2> polygon;
    bool polyline = false;
    /// A tile object's global tile id with its flip bits, 0 for other objects.
    uint32_t gid = 0;
    TilemapProperties properties;
    /// The object layer it came from.
    std::string layerName;
};

}  // namespace engine
