#pragma once

#include <string>

#include "engine/render/PixelArtLibrary.h"

namespace engine {

class SpriteAtlas;
class ImageDecoder;

/// Loads a data folder's art into one atlas: the text-grid sprites of `<data>/sprites/` and the
/// packaged textures named by `<data>/sprites/textures.json`, if there is one. Throws DataError
/// naming the file at fault.
class ArtLoader {
public:
    /// Fills `atlas` and returns the sprite library (for its animation clips).
    static PixelArtLibrary Load(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder);
};

}  // namespace engine
