#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/PixelArtLibrary.h"

namespace engine {

class ArtCache;
class SpriteAtlas;
class ImageDecoder;

/// Loads a data folder's art into one atlas: the text-grid sprites of `<data>/sprites/` and the
/// packaged textures named by `<data>/sprites/textures.json`, if there is one. Throws DataError
/// naming the file at fault.
class ArtLoader {
public:
    /// Fills `atlas` and returns the sprite library: its animation clips, and its sprites' names,
    /// pivots and borders. The sprites' pictures are in the atlas only (their images are empty),
    /// so the art is not held in memory twice.
    static PixelArtLibrary Load(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder);
    /// The same through `cache`: when the cache holds the art built from exactly these sources
    /// (and by this program, into pages of the atlas's size), the atlas and the library are read
    /// from it, identical to built ones; otherwise they are built and stored for the next start.
    /// `atlas` must be empty. A source that cannot be read throws as Load does, whatever the
    /// cache holds.
    static PixelArtLibrary Load(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder,
                                const ArtCache& cache);

    /// The key of what Load builds from `dataDir` into pages of `pageSize`: a hash of every
    /// source file (its path in the folder and its bytes: the palette, the sprite files, the
    /// texture list and the texture files it names) and of the running program. Nothing when a
    /// source cannot be read or listed; building then says what is wrong.
    static std::optional<uint64_t> SourceKey(const std::string& dataDir, int pageSize);
};

}  // namespace engine
