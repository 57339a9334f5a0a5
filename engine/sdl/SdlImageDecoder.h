#pragma once

#include "engine/render/ImageDecoder.h"

namespace engine {

/// Decodes PNG files (and whatever else SDL_image reads) into RGBA images.
class SdlImageDecoder : public ImageDecoder {
public:
    std::optional<Image> Load(const std::string& path, std::string& error) override;
};

}  // namespace engine
