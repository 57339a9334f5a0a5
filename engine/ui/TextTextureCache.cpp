/*
 * Get builds a key from font, size and text, and on a miss rasterises the line and uploads it.
 * Each successful call stamps the entry with frame_, which Trim advances, so idle time is counted
 * in Trim calls. Clear and Trim need the device that made the textures.
 */
#include "engine/ui/TextTextureCache.h"

#include <fmt/format.h>

#include "engine/ui/FontRasterizer.h"

namespace engine {

const TextTextureCache::Entry* TextTextureCache::Get(RenderDevice& device, FontRasterizer& fonts,
                                                      const std::string& font, int pixelSize, std::string_view line) {
    if (line.empty() || pixelSize <= 0) return nullptr;
    // The separator cannot occur in a font name, so keys never collide.
    std::string key = fmt::format("{}\x1f{}\x1f{}", font, pixelSize, line);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Image image = fonts.RenderText(font, pixelSize, line);
        // Failures are not stored, so the next call for the same line tries again.
        if (image.Empty()) return nullptr;
        Entry entry{device.CreateTexture(image), image.width, image.height, frame_};
        if (entry.texture == 0) return nullptr;
        it = entries_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsedFrame = frame_;
    return &it->second;
}

void TextTextureCache::Trim(RenderDevice& device, int64_t maxIdleFrames) {
    ++frame_;
    std::erase_if(entries_, [&](const auto& kv) {
        // With a limit of 300, an entry last used at frame 10 survives at 310 and goes at 311.
        if (frame_ - kv.second.lastUsedFrame <= maxIdleFrames) return false;
        device.DestroyTexture(kv.second.texture);
        return true;
    });
}

void TextTextureCache::Clear(RenderDevice& device) {
    for (auto& [key, entry] : entries_) device.DestroyTexture(entry.texture);
    entries_.clear();
}

}  // namespace engine
