#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TilemapLayer.h"
#include "engine/render/TilemapLoader.h"
#include "engine/render/TilemapObject.h"
#include "engine/render/TilemapProperties.h"
#include "engine/render/TilemapTileset.h"

namespace engine {

/// A map made in Tiled and saved as JSON (.tmj): orthogonal, finite, tile layers in the CSV
/// (array) format, embedded or external (.tsj) tilesets, object layers. Loaded once, then
/// immutable and shared (std::shared_ptr<const Tilemap>) by its TilemapRenderer and
/// TilemapCollider and by the game code that places objects from its object layers.
///
/// World coordinates: one world unit is kPixelsPerUnit (16) map pixels, y up. The map's
/// bottom-left corner is the world origin of the map's own space, so its top-left corner is at
/// (0, PixelHeight() / 16) — with 16-px tiles, (0, Height()). Tile (x, y), counted like Tiled
/// from the top-left, covers world x in [x, x + 1] and y in [Height() - y - 1, Height() - y].
/// A TilemapRenderer or TilemapCollider puts this origin at its object's position.
class Tilemap {
public:
    static constexpr float kPixelsPerUnit = 16.0f;
    /// Tiled's flag bits in the top of a global tile id.
    static constexpr uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr uint32_t kFlipVertical = 0x40000000u;
    static constexpr uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr uint32_t kRotatedHex = 0x10000000u;
    static constexpr uint32_t kGidMask = 0x0FFFFFFFu;

    /// A global tile id taken apart.
    struct Gid {
        uint32_t id = 0;  // without the flag bits; 0 = empty
        bool flipHorizontal = false;
        bool flipVertical = false;
        bool flipDiagonal = false;  // swaps x and y before the other two flips
    };
    static Gid Decode(uint32_t rawGid);

    /// How a flipped tile is drawn with a quad's flips and a clockwise screen rotation about
    /// its centre (the render device flips first, then rotates).
    struct Orientation {
        bool flipX = false;
        bool flipY = false;
        float rotationDegrees = 0.0f;
    };
    static Orientation OrientationOf(const Gid& gid);

    /// A resolved tile: its tileset and id within it, and the flips.
    struct TileRef {
        const TilemapTileset* tileset = nullptr;
        int localId = -1;
        Gid gid;
        explicit operator bool() const { return tileset != nullptr; }
        /// The tile's extra data (class, properties, animation), or nullptr.
        const TilemapTile* Tile() const { return tileset ? tileset->FindTile(localId) : nullptr; }
    };

    struct TileCoord {
        int x = 0;
        int y = 0;
        bool operator==(const TileCoord&) const = default;
    };

    /// Reads a .tmj map and the external tilesets it names (relative to the map's folder).
    /// Throws DataError naming the file and what is wrong: bad JSON, a missing or mistyped
    /// field, an unsupported kind of map, a tile id that is in no tileset, a missing tileset.
    static std::shared_ptr<const Tilemap> LoadFile(const std::string& path, const TilemapLoadOptions& options = {});
    /// Parses map JSON. `fileName` names the map in messages; external tilesets are looked up
    /// relative to its folder.
    static std::shared_ptr<const Tilemap> Parse(std::string_view text, const std::string& fileName,
                                                const TilemapLoadOptions& options = {});

    /// Size in tiles and the size of one grid cell in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int TileWidth() const { return tileWidth_; }
    int TileHeight() const { return tileHeight_; }
    float PixelWidth() const { return static_cast<float>(width_ * tileWidth_); }
    float PixelHeight() const { return static_cast<float>(height_ * tileHeight_); }
    const std::string& SourceName() const { return sourceName_; }
    const TilemapProperties& Properties() const { return properties_; }
    const std::vector<TilemapTileset>& Tilesets() const { return tilesets_; }
    /// Every layer in drawing order (groups flattened).
    const std::vector<TilemapLayer>& Layers() const { return layers_; }
    /// The first layer of this exact name, or nullptr.
    const TilemapLayer* FindLayer(std::string_view name) const;

    /// The tileset and local id of a raw global id; an empty ref for 0 (the loader has already
    /// rejected ids that are in no tileset).
    TileRef Resolve(uint32_t rawGid) const;
    /// The tile at a cell of a tile layer (empty outside the layer or for an empty cell).
    TileRef TileAt(const TilemapLayer& layer, int x, int y) const { return Resolve(layer.RawGid(x, y)); }

    /// Every object of every object layer whose type (class) is `type`, in file order.
    std::vector<const TilemapObject*> ObjectsOfType(std::string_view type) const;
    /// The first object of this exact name, or nullptr.
    const TilemapObject* FindObject(std::string_view name) const;
    /// Every object of every object layer, in file order.
    std::vector<const TilemapObject*> Objects() const;

    /// Map pixels (y down from the top-left) to world units in the map's space, and back.
    Vec2 PixelToWorld(Vec2 pixel) const;
    Vec2 WorldToPixel(Vec2 world) const;
    /// The world rectangle (lower-left origin) of a grid cell.
    Rect CellWorldRect(int x, int y) const;
    /// The cell under a world point of the map's space, or nullopt outside the map.
    std::optional<TileCoord> WorldToCell(Vec2 world) const;
    /// An object's box in world units (lower-left origin); a point gives an empty box.
    Rect ObjectWorldRect(const TilemapObject& object) const;
    /// The centre of an object's box in world units (a point object: the point).
    Vec2 ObjectWorldCenter(const TilemapObject& object) const;

private:
    friend class TilemapLoader;

    std::string sourceName_;
    int width_ = 0;
    int height_ = 0;
    int tileWidth_ = 16;
    int tileHeight_ = 16;
    TilemapProperties properties_;
    std::vector<TilemapTileset> tilesets_;  // sorted by firstGid
    std::vector<TilemapLayer> layers_;
};

}  // namespace engine
