#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TilemapProperties.h"

namespace engine {

/// One frame of an animated tile: show tile `tileId` of the same tileset for `duration` seconds.
struct TilemapAnimationFrame {
    int tileId = 0;
    float duration = 0.1f;
};

/// The extra data Tiled keeps for some tiles of a tileset: the image of a tile in an image
/// collection, its class, properties and animation.
struct TilemapTile {
    int id = 0;
    /// Image collections: the image file as written in the tileset, its atlas sprite name and size.
    std::string image;
    std::string spriteName;
    int imageWidth = 0;
    int imageHeight = 0;
    /// Tiled's "type" (or "class", from Tiled 1.9).
    std::string type;
    TilemapProperties properties;
    std::vector<TilemapAnimationFrame> animation;

    /// Seconds of one pass of the animation (0 when not animated).
    float AnimationLength() const;
    /// The tile shown `seconds` after the start of the map's clock.
    int AnimationFrameAt(float seconds) const;
};

/// A Tiled tileset: either one image sliced into a grid of tiles (`image` set), or a
/// collection of single images (`image` empty, each tile's image in `tiles`). Images map to
/// atlas sprites by name: the file name without its folder and extension, unless the load
/// options say otherwise.
struct TilemapTileset {
    std::string name;
    /// The external tileset file this came from (as resolved on disk), or empty when embedded.
    std::string source;
    /// The global id of tile 0 of this tileset in the map that uses it.
    int firstGid = 1;
    int tileWidth = 16;
    int tileHeight = 16;
    int tileCount = 0;
    int columns = 0;
    int margin = 0;
    int spacing = 0;
    std::string image;
    std::string spriteName;
    int imageWidth = 0;
    int imageHeight = 0;
    /// Pixel offset Tiled applies when drawing this tileset's tiles (x right, y down).
    Vec2 tileOffset;
    /// Tiles with extra data, sorted by id.
    std::vector<TilemapTile> tiles;
    TilemapProperties properties;

    bool IsImageCollection() const { return image.empty(); }
    /// The tile's extra data, or nullptr.
    const TilemapTile* FindTile(int localId) const;
    /// True if the tileset has a tile with this local id.
    bool HasTile(int localId) const;
    /// Where tile `localId` lies in the tileset image (pixels, origin top-left). Single-image
    /// tilesets only.
    IntRect SourceRect(int localId) const;
    /// The tile's drawn size in pixels (its own image size in a collection).
    int TileImageWidth(int localId) const;
    int TileImageHeight(int localId) const;
};

}  // namespace engine
