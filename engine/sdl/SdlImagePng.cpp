/*
 * Wraps an image's pixels in a temporary SDL surface and has SDL_image encode it to a PNG file,
 * logging any failure and returning it as false.
 */
#include "engine/sdl/SdlImagePng.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("Cannot write {}: the image is empty", path);
        return false;
    }
    // The surface borrows the image's pixels; nothing is copied until the encoder reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write {}: {}", path, IMG_GetError());
    // Runs whether or not the encoder succeeded, and leaves the pixels alone because they still
    // belong to the image.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
