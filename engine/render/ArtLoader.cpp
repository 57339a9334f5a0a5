#include "engine/render/ArtLoader.h"

#include <filesystem>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PixelArtLoader.h"
#include "engine/render/PixelArtTextureManifest.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

PixelArtLibrary ArtLoader::Load(const std::string& dataDir, SpriteAtlas& atlas, ImageDecoder& decoder) {
    std::string spriteDir = dataDir + "/sprites";
    PixelArtLibrary library = PixelArtLoader::LoadFolder(spriteDir);
    library.AddToAtlas(atlas);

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
    Log::Info("Art loaded: {} sprites on {} atlas pages", atlas.Size(), atlas.PageCount());
    return library;
}

}  // namespace engine
