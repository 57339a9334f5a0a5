#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A minimal PNG writer for tools and tests that run without SDL: 8-bit RGBA, no filtering,
/// stored (uncompressed) deflate blocks. Files are larger than an optimising encoder's but
/// every PNG reader accepts them.
class PixelArtPng {
public:
    /// The PNG file bytes of `image`.
    static std::vector<uint8_t> Encode(const Image& image);
    /// Writes `image` to `path`; returns false (and logs) if the file cannot be written.
    static bool Write(const Image& image, const std::string& path);
};

}  // namespace engine
