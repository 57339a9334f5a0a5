#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PixelArtLibrary;
class SpriteAtlas;

/// The built art kept in one file between runs: the atlas's pages and sprite table and the
/// library's sprites (names, pivots and borders; their images are not stored, the pictures
/// being the atlas's) and clips, under the key of what it was built from (ArtLoader derives it
/// from every source file and the program itself). Loading it is reading one file instead of
/// parsing thousands of text-grid sprites.
///
/// The file is written to a temporary name and renamed into place, so a reader finds a whole
/// file or the one before. It carries a format version, its key, its size and a checksum of its
/// contents: one that is cut short, changed or built from other sources is reported in the log
/// with its path and treated as absent, and the caller builds the art and stores it anew.
class ArtCache {
public:
    /// What Load found.
    enum class LoadResult {
        Loaded,   ///< the atlas and library are filled
        Missing,  ///< no cache file (a first start, or an empty cache folder)
        Stale,    ///< a whole file, built from other sources or by another version of the game
        Damaged,  ///< a file cut short, changed or unreadable (logged as a warning)
    };

    /// `folder` is created on the first store; an empty folder disables the cache.
    explicit ArtCache(std::string folder) : folder_(std::move(folder)) {}

    /// `<the user's cache folder>/<application>/art`.
    static std::string DefaultFolder(const std::string& application);

    /// Fills `atlas` (nothing added to it yet, never uploaded) and `library` (empty) from the
    /// cache file when it holds art stored under `key`. On any other result they are unchanged.
    LoadResult Load(uint64_t key, SpriteAtlas& atlas, PixelArtLibrary& library) const;
    /// Stores the atlas and the library under `key`, replacing the file. False (and logged)
    /// when the folder cannot be written; the game then simply builds the art again next time.
    bool Store(uint64_t key, const SpriteAtlas& atlas, const PixelArtLibrary& library) const;

    const std::string& Folder() const { return folder_; }
    /// The cache file.
    std::string Path() const { return folder_ + "/atlas.cache"; }

private:
    std::string folder_;
};

}  // namespace engine
