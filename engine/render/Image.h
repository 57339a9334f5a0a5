#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An RGBA image in memory, 8 bits per channel, rows from the top, each pixel stored as the
/// bytes R, G, B, A in that order.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width == 0 || height == 0; }
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    /// Copies `source` with its top-left corner at (x, y); parts outside are clipped.
    void Blit(const Image& source, int x, int y);
    /// A copy of a rectangle of this image; parts outside the image are left transparent.
    Image SubImage(const IntRect& area) const;
};

}  // namespace engine
