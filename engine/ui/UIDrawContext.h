#pragma once

namespace engine {

class RenderDevice;
class FontRasterizer;
class TextTextureCache;

/// What a graphic draws with: the device, the fonts (may be null: text is then not drawn) and
/// the cache of rasterised text lines.
struct UIDrawContext {
    RenderDevice& device;
    FontRasterizer* fonts = nullptr;
    TextTextureCache& textCache;
};

}  // namespace engine
