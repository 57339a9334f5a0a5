#include "engine/render/ArtLoader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/ContentHash.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/RunningProgram.h"
#include "engine/render/ArtCache.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PixelArtLoader.h"
#include "engine/render/PixelArtTextureManifest.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Raised whenever what goes into the key changes, so older keys can never match.
constexpr uint64_t kKeyVersion = 1;

/// Adds a file's name (as the key knows it) and its bytes; false when it cannot be read.
bool AddFile(ContentHash& hash, const std::string& name, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return false;
    hash.AddField(name);
    // Read in pieces: the hash takes them as they come, and the buffer stays in the cache.
    char buffer[16 * 1024];
    uint64_t size = 0;
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
        hash.Add(buffer, got);
        size += got;
    }
    hash.AddNumber(size);  // after the bytes: the size is only known at the end
    return std::ferror(file.get()) == 0;
}

/// The sprite folder's palette and sprite files, in the order PixelArtLoader reads them.
bool AddSpriteFolder(ContentHash& hash, const std::string& spriteDir) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(spriteDir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".spr") files.push_back(entry.path());
    }
    if (error) return false;
    std::sort(files.begin(), files.end());
    if (!AddFile(hash, "palette.txt", spriteDir + "/palette.txt")) return false;
    for (const fs::path& file : files) {
        if (!AddFile(hash, fs::relative(file, spriteDir).generic_string(), file.string())) return false;
    }
    hash.AddNumber(files.size());
    return true;
}

/// The texture list and every texture file it names, by the name the list gives it.
bool AddTextures(ContentHash& hash, const std::string& manifestPath) {
    std::error_code error;
    if (!fs::exists(manifestPath, error)) {
        hash.AddField("no textures");
        return !error;
    }
    if (!AddFile(hash, "textures.json", manifestPath)) return false;
    try {
        const PixelArtTextureManifest manifest = PixelArtTextureManifest::Load(manifestPath);
        for (const PixelArtTexture& texture : manifest.Resolve(PixelArtTextureManifest::BaseFolder())) {
            if (!AddFile(hash, texture.relativePath, texture.path)) return false;
        }
    } catch (const DataError&) {
        return false;  // the build reports it
    }
    return true;
}

/// Every file this reads must also go into SourceKey: the art cache is trusted for as long as
/// the key stays the same.
PixelArtLibrary Build(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder) {
    std::string spriteDir = dataDir + "/sprites";
    PixelArtLibrary library = PixelArtLoader::LoadFolder(spriteDir);
    library.AddToAtlas(atlas);
    library.ForgetImages();

    std::string manifestPath = spriteDir + "/textures.json";
    if (!std::filesystem::exists(manifestPath)) return library;
    PixelArtTextureManifest manifest = PixelArtTextureManifest::Load(manifestPath);
    std::vector<PixelArtTexture> textures = manifest.Resolve(PixelArtTextureManifest::BaseFolder());
    for (const PixelArtTexture& texture : textures) {
        std::string error;
        std::optional<Image> image = decoder.Load(texture.path, error);
        if (!image) throw DataError(manifestPath, texture.name, "cannot read " + texture.path + ": " + error);
        if (texture.FrameCount() <= 1) {
            atlas.Add(texture.name, *image);
        } else {
            atlas.AddSheet(texture.name, *image, texture.frameWidth, texture.frameHeight);
        }
    }
    for (PixelArtClip& clip : PixelArtTextureManifest::Clips(textures)) library.AddClip(std::move(clip));
    return library;
}

}  // namespace

PixelArtLibrary ArtLoader::Load(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder) {
    PixelArtLibrary library = Build(dataDir, atlas, decoder);
    Log::Info("Art loaded: {} sprites on {} atlas pages", atlas.Size(), atlas.PageCount());
    return library;
}

PixelArtLibrary ArtLoader::Load(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder,
                                const ArtCache& cache) {
    const std::optional<uint64_t> key = SourceKey(dataDir, atlas.PageSize());
    if (key) {
        PixelArtLibrary library;
        if (cache.Load(*key, atlas, library) == ArtCache::LoadResult::Loaded) {
            Log::Info("Art loaded from the cache {}: {} sprites on {} atlas pages", cache.Path(),
                      atlas.Size(), atlas.PageCount());
            return library;
        }
    }
    PixelArtLibrary library = Load(dataDir, atlas, decoder);
    if (key) cache.Store(*key, atlas, library);
    return library;
}

std::optional<uint64_t> ArtLoader::SourceKey(const std::string& dataDir, int pageSize) {
    ContentHash hash(kKeyVersion);
    hash.AddNumber(RunningProgram::Identity());
    hash.AddNumber(static_cast<uint64_t>(pageSize));
    const std::string spriteDir = dataDir + "/sprites";
    if (!AddSpriteFolder(hash, spriteDir) || !AddTextures(hash, spriteDir + "/textures.json"))
        return std::nullopt;
    return hash.Value();
}

}  // namespace engine
