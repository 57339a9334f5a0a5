#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Tilemap;

/// Choices for reading a map.
struct TilemapLoadOptions {
    /// Names the atlas sprite of a tileset image or a collection tile's image, given the path
    /// written in the file. Unset: TilemapLoader::DefaultSpriteName.
    std::function<std::string(const std::string& imagePath)> spriteNameForImage;
};

/// Reads Tiled JSON into a Tilemap, checking everything the engine relies on so that drawing
/// and collision never meet a bad id. Use Tilemap::LoadFile / Tilemap::Parse.
class TilemapLoader {
public:
    static std::shared_ptr<const Tilemap> Parse(std::string_view text, const std::string& fileName,
                                                const TilemapLoadOptions& options);
    /// The file name without folder and extension: "../art/default_grass.png" -> "default_grass".
    static std::string DefaultSpriteName(const std::string& imagePath);
};

}  // namespace engine
