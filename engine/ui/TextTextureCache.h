#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

namespace engine {

class FontRasterizer;

/// Textures of rasterised text lines, keyed by font, pixel size and string. Lines are
/// rasterised white and tinted when drawn, so a colour change or a fade costs nothing; a line
/// that stays the same is rasterised once. Entries unused for a while are released by Trim.
class TextTextureCache {
public:
    struct Entry {
        TextureId texture = 0;
        int width = 0;
        int height = 0;
        int64_t lastUsedFrame = 0;
    };

    /// The texture of one line (rasterising and uploading it on first use). Returns nullptr for
    /// empty text or when the rasterizer gives nothing. The cache owns the texture.
    const Entry* Get(RenderDevice& device, FontRasterizer& fonts, const std::string& font, int pixelSize,
                     std::string_view line);
    /// Marks the end of a drawn frame and releases entries unused for `maxIdleFrames` frames.
    void Trim(RenderDevice& device, int64_t maxIdleFrames = 300);
    /// Releases every texture (the device is about to change).
    void Clear(RenderDevice& device);
    /// Forgets every texture without touching the device (it is already gone).
    void Forget() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine
