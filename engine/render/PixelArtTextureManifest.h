#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArt.h"

namespace engine {

/// One packaged texture named by the manifest.
struct PixelArtTexture {
    std::string name;          // our sprite name, e.g. "terrain/grass"
    std::string relativePath;  // as written in the manifest, under the base folder
    std::string path;          // the full path, set by Resolve
    int width = 0;             // the file's size in pixels, set by Resolve
    int height = 0;
    /// Frame size of an animated strip (frames top to bottom); 0: the whole image is one sprite.
    int frameWidth = 0;
    int frameHeight = 0;
    float fps = 8.0f;
    bool loop = true;

    /// The number of frames (1 for a still texture); valid after Resolve.
    int FrameCount() const;
    /// The sprite name of frame `index`: the name itself for a still texture, `name_index` otherwise.
    std::string FrameName(int index) const;
};

/// The list of textures taken from an installed texture package (the 16-px Minetest game
/// textures): our sprite names mapped to files under a base folder that is found at run
/// time. The manifest is JSON:
///
///     { "textures": {
///         "terrain/grass": "default/textures/default_grass.png",
///         "terrain/water": { "file": "default/textures/default_water_source_animated.png",
///                            "frame": [16, 16], "fps": 8, "loop": true } } }
///
/// Paths are relative and may not leave the base folder.
class PixelArtTextureManifest {
public:
    /// Where the package installs its mods.
    static constexpr const char* kDefaultBaseFolder = "/usr/share/games/minetest/games/minetest_game/mods";
    /// An environment variable that overrides the default base folder.
    static constexpr const char* kBaseFolderVariable = "ISLEBORN_TEXTURES_DIR";

    /// Parses manifest text; `file` names it in errors. Throws DataError naming the file and
    /// the JSON path of a malformed entry.
    static PixelArtTextureManifest Parse(std::string_view json, const std::string& file);
    /// Reads and parses a manifest file. Throws DataError if it cannot be read.
    static PixelArtTextureManifest Load(const std::string& path);
    /// The base folder to use: `override` if not empty, else the environment variable if set,
    /// else the default.
    static std::string BaseFolder(const std::string& override = "");

    /// The entries with their full paths and sizes, in name order. Throws DataError naming
    /// the manifest entry and the path of a missing or unreadable file, a file that is not a
    /// PNG, or a strip that is not a whole number of frames.
    std::vector<PixelArtTexture> Resolve(const std::string& baseFolder) const;

    /// The entries as written (paths not resolved), in name order.
    const std::vector<PixelArtTexture>& Entries() const { return entries_; }
    /// The clips of the animated entries (their frames are FrameName(i)); needs resolved entries.
    static std::vector<PixelArtClip> Clips(const std::vector<PixelArtTexture>& resolved);

private:
    std::string file_;
    std::vector<PixelArtTexture> entries_;
};

}  // namespace engine
