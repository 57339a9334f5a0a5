#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArt.h"

namespace engine {

class SpriteAtlas;

/// The sprites and clips read from a sprite folder, by name. Built by PixelArtLoader;
/// plain data that the caller owns and may copy.
class PixelArtLibrary {
public:
    /// Adds a sprite; a name already present is replaced.
    void AddSprite(PixelArtSprite sprite);
    /// Adds a clip; a name already present is replaced.
    void AddClip(PixelArtClip clip);

    /// Every sprite, in name order.
    const std::vector<PixelArtSprite>& Sprites() const { return sprites_; }
    /// Every clip, in name order.
    const std::vector<PixelArtClip>& Clips() const { return clips_; }
    /// The sprite with this name, or nullptr. The pointer is valid until the next Add.
    const PixelArtSprite* FindSprite(std::string_view name) const;
    /// The clip with this name, or nullptr. The pointer is valid until the next Add.
    const PixelArtClip* FindClip(std::string_view name) const;

    /// Adds every sprite to `atlas` under its own name with its pivot, at 16 pixels per
    /// unit. Names the atlas already holds keep their old sprite (the atlas logs them).
    void AddToAtlas(SpriteAtlas& atlas) const;
    /// Empties every sprite's image, keeping its name, pivot and border: for a library whose
    /// pictures live on in an atlas, so they are not held twice.
    void ForgetImages();

private:
    std::vector<PixelArtSprite> sprites_;
    std::vector<PixelArtClip> clips_;
};

}  // namespace engine
