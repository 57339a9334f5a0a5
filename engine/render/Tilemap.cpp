/*
 * Answers questions about a loaded map: which tileset a raw tile id belongs to, which layers and
 * objects match a name or type, and how map pixels (y down) relate to world units (y up). Loading
 * is left to TilemapLoader, and the lookups only read what it stored. Layers, objects and tilesets
 * are returned as pointers into the map's own vectors, so a caller must keep the map alive while
 * using them.
 */
#include "engine/render/Tilemap.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"

namespace engine {

Tilemap::Gid Tilemap::Decode(uint32_t rawGid) {
    Gid gid;
    // The mask also drops the kRotatedHex bit, which Gid does not report. For example, 0x80000005
    // gives id 5 with flipHorizontal set.
    gid.id = rawGid & kGidMask;
    gid.flipHorizontal = (rawGid & kFlipHorizontal) != 0;
    gid.flipVertical = (rawGid & kFlipVertical) != 0;
    gid.flipDiagonal = (rawGid & kFlipDiagonal) != 0;
    return gid;
}

Tilemap::Orientation Tilemap::OrientationOf(const Gid& gid) {
    // Tiled transposes first (diagonal flip), then mirrors. A transpose is a quarter turn
    // clockwise after a vertical mirror, and a mirror moved past a quarter turn swaps axis, so
    // with the diagonal bit: turn 90 degrees, flipX = vertical, flipY = not horizontal.
    Orientation o;
    // With the diagonal and horizontal bits set, both flips come out false, leaving a plain 90
    // degree turn.
    if (gid.flipDiagonal) {
        o.rotationDegrees = 90.0f;
        o.flipX = gid.flipVertical;
        o.flipY = !gid.flipHorizontal;
    } else {
        o.flipX = gid.flipHorizontal;
        o.flipY = gid.flipVertical;
    }
    return o;
}

std::shared_ptr<const Tilemap> Tilemap::LoadFile(const std::string& path, const TilemapLoadOptions& options) {
    return TilemapLoader::Parse(JsonFile::ReadText(path), path, options);
}

std::shared_ptr<const Tilemap> Tilemap::Parse(std::string_view text, const std::string& fileName,
                                              const TilemapLoadOptions& options) {
    return TilemapLoader::Parse(text, fileName, options);
}

const TilemapLayer* Tilemap::FindLayer(std::string_view name) const {
    for (const TilemapLayer& layer : layers_) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

Tilemap::TileRef Tilemap::Resolve(uint32_t rawGid) const {
    TileRef ref;
    ref.gid = Decode(rawGid);
    if (ref.gid.id == 0) return ref;
    // The tilesets are sorted by firstGid, so the last match is the closest one below the id. With
    // firstGid 1 and 101, id 150 ends on the second and gets local id 49.
    for (const TilemapTileset& ts : tilesets_) {
        if (static_cast<uint32_t>(ts.firstGid) <= ref.gid.id) ref.tileset = &ts;
    }
    if (!ref.tileset) return ref;
    ref.localId = static_cast<int>(ref.gid.id) - ref.tileset->firstGid;
    // An id the tileset does not hold makes the ref test false again, while gid keeps the decoded
    // id and flips.
    if (!ref.tileset->HasTile(ref.localId)) {
        ref.tileset = nullptr;
        ref.localId = -1;
    }
    return ref;
}

std::vector<const TilemapObject*> Tilemap::ObjectsOfType(std::string_view type) const {
    std::vector<const TilemapObject*> found;
    for (const TilemapLayer& layer : layers_) {
        for (const TilemapObject& o : layer.objects) {
            if (o.type == type) found.push_back(&o);
        }
    }
    return found;
}

const TilemapObject* Tilemap::FindObject(std::string_view name) const {
    for (const TilemapLayer& layer : layers_) {
        for (const TilemapObject& o : layer.objects) {
            if (o.name == name) return &o;
        }
    }
    return nullptr;
}

std::vector<const TilemapObject*> Tilemap::Objects() const {
    std::vector<const TilemapObject*> found;
    for (const TilemapLayer& layer : layers_) {
        for (const TilemapObject& o : layer.objects) found.push_back(&o);
    }
    return found;
}

Vec2 Tilemap::PixelToWorld(Vec2 pixel) const {
    // On a map 160 pixels tall, pixel (32, 16) becomes world (2, 9).
    return {pixel.x / kPixelsPerUnit, (PixelHeight() - pixel.y) / kPixelsPerUnit};
}

Vec2 Tilemap::WorldToPixel(Vec2 world) const {
    return {world.x * kPixelsPerUnit, PixelHeight() - world.y * kPixelsPerUnit};
}

Rect Tilemap::CellWorldRect(int x, int y) const {
    float w = static_cast<float>(tileWidth_) / kPixelsPerUnit;
    float h = static_cast<float>(tileHeight_) / kPixelsPerUnit;
    // Row 0 is the top row, so with 16-pixel tiles and 10 rows its lower edge is at y = 9, and row
    // 9's is at 0.
    return {static_cast<float>(x) * w, static_cast<float>(height_ - y - 1) * h, w, h};
}

std::optional<Tilemap::TileCoord> Tilemap::WorldToCell(Vec2 world) const {
    Vec2 pixel = WorldToPixel(world);
    // Floor keeps points just outside the map out: -0.5 goes to -1, where a plain cast would give
    // cell 0.
    int x = static_cast<int>(std::floor(pixel.x / static_cast<float>(tileWidth_)));
    int y = static_cast<int>(std::floor(pixel.y / static_cast<float>(tileHeight_)));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    return TileCoord{x, y};
}

Rect Tilemap::ObjectWorldRect(const TilemapObject& object) const {
    Vec2 topLeft = PixelToWorld({object.x, object.y});
    float w = object.width / kPixelsPerUnit;
    float h = object.height / kPixelsPerUnit;
    // The object's y is its top edge, so the height is subtracted to reach the lower-left corner.
    return {topLeft.x, topLeft.y - h, w, h};
}

Vec2 Tilemap::ObjectWorldCenter(const TilemapObject& object) const { return ObjectWorldRect(object).Center(); }

}  // namespace engine
