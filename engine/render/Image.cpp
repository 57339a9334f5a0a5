/*
 * Converts between float colours and stored bytes, and copies rectangles between images.
 * Single-pixel access ignores writes outside the image and reads clear there. Blit and SubImage
 * copy clipped row spans of raw bytes, so alpha is copied along and not blended.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float v) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f));
}

}  // namespace

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = At(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = At(x, y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::Blit(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height) continue;
        // Clips the columns: a source 10 wide at x = -3 on a target 8 wide copies columns 3 to 9
        // to target columns 0 to 6.
        int sx0 = std::max(0, -x);
        int sx1 = std::min(source.width, width - x);
        if (sx1 <= sx0) continue;
        std::copy(source.At(sx0, sy), source.At(sx0, sy) + (sx1 - sx0) * 4, At(x + sx0, dy));
    }
}

Image Image::SubImage(const IntRect& area) const {
    Image out(std::max(0, area.width), std::max(0, area.height));
    for (int y = 0; y < out.height; ++y) {
        int sy = area.y + y;
        if (sy < 0 || sy >= height) continue;
        int x0 = std::max(0, -area.x);
        int x1 = std::min(out.width, width - area.x);
        if (x1 <= x0) continue;
        std::copy(At(area.x + x0, sy), At(area.x + x0, sy) + (x1 - x0) * 4, out.At(x0, y));
    }
    return out;
}

}  // namespace engine
