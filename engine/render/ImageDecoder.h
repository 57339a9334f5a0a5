#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Reads image files (PNG) into RGBA images. The SDL backend implements it with SDL_image;
/// tests can supply images without files.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// The image at `path`, or nullopt with `error` set to what went wrong (the caller names
    /// the file in its message).
    virtual std::optional<Image> Load(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
