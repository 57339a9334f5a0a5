#pragma once

#include <string>

#include "engine/render/PixelArtLibrary.h"

namespace engine {
class SpriteAtlas;
class ImageDecoder;
}  // namespace engine

/// Loads the game's art into one atlas: the project's own text-grid sprites from
/// `<data>/sprites/` and the packaged textures its manifest names. Throws DataError naming
/// the file at fault.
class ArtLoader {
public:
    /// Fills `atlas` and returns the sprite library (for its animation clips).
    static engine::PixelArtLibrary Load(const std::string& dataDir, engine::SpriteAtlas& atlas,
                                        engine::ImageDecoder& decoder);
};
