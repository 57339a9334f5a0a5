/*
 * Answers questions about single tiles: which frame an animation shows, whether a local id exists,
 * where it lies in the image and how large it is. Image collections look the id up in `tiles`,
 * while single-image tilesets work from the grid numbers alone.
 */
#include "engine/render/TilemapTileset.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TilemapTile::AnimationLength() const {
    float total = 0.0f;
    for (const TilemapAnimationFrame& f : animation) total += f.duration;
    return total;
}

int TilemapTile::AnimationFrameAt(float seconds) const {
    float length = AnimationLength();
    if (animation.empty() || length <= 0.0f) return id;
    // Wraps the clock into one pass, with negative times counting as 0. With frames of 0.1 and 0.2
    // s, 0.75 s wraps to 0.15 s, which is past the first frame and shows the second.
    float t = std::fmod(std::max(0.0f, seconds), length);
    for (const TilemapAnimationFrame& f : animation) {
        if (t < f.duration) return f.tileId;
        t -= f.duration;
    }
    // Reached only when rounding leaves `t` at or past the last frame's end.
    return animation.back().tileId;
}

const TilemapTile* TilemapTileset::FindTile(int localId) const {
    // The binary search relies on `tiles` being sorted by id.
    auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                               [](const TilemapTile& t, int id) { return t.id < id; });
    return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

bool TilemapTileset::HasTile(int localId) const {
    if (localId < 0) return false;
    if (IsImageCollection()) {
        const TilemapTile* tile = FindTile(localId);
        return tile && !tile->image.empty();
    }
    return localId < tileCount;
}

IntRect TilemapTileset::SourceRect(int localId) const {
    int cols = std::max(1, columns);
    int col = localId % cols;
    int row = localId / cols;
    // With margin 1, spacing 2, 16-pixel tiles and 8 columns, id 10 is column 2, row 1, at (37,
    // 19).
    return {margin + col * (tileWidth + spacing), margin + row * (tileHeight + spacing), tileWidth, tileHeight};
}

int TilemapTileset::TileImageWidth(int localId) const {
    if (IsImageCollection()) {
        const TilemapTile* tile = FindTile(localId);
        return tile ? tile->imageWidth : tileWidth;
    }
    return tileWidth;
}

int TilemapTileset::TileImageHeight(int localId) const {
    if (IsImageCollection()) {
        const TilemapTile* tile = FindTile(localId);
        return tile ? tile->imageHeight : tileHeight;
    }
    return tileHeight;
}

}  // namespace engine
