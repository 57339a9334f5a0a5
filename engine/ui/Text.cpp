/*
 * Lays out a label in window pixels and draws it one textured quad per line. Draw asks Layout for
 * the lines, which rebuilds them only when an input changed and also settles the font size, then
 * places the visible block by its alignment. The end of the last visible line is kept for carets.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/ui/FontRasterizer.h"
#include "engine/ui/TextTextureCache.h"

namespace engine {
namespace {

int PixelSize(int size, float pixelsPerUnit) {
    // Size 14 at 1.5 pixels per unit gives 21. The floor of 1 matters because TextLayout::Build
    // returns no lines for a size of 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
}

}  // namespace

const TextLayout& Text::Layout(FontRasterizer* fonts, Vec2 rectPixels, float pixelsPerUnit) {
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Every text setting passed to the build or steering best fit belongs in this key; one left
    // out would keep a stale layout on screen.
    LayoutKey key{text,       font,          fontSize,   rectPixels.x,         rectPixels.y,     pixelsPerUnit,
                  lineSpacing, wrap, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize};
    if (hasLayout_ && key == key_) return layout_;
    key_ = std::move(key);
    hasLayout_ = true;
    // Zero means no wrapping to TextLayout::Build, so an empty rectangle is widened to one pixel
    // to keep wrapping on.
    float maxWidth = wrap ? std::max(rectPixels.x, 1.0f) : 0.0f;
    if (!resizeTextForBestFit) {
        resolvedFontSize_ = fontSize;
        layout_ = TextLayout::Build(fonts, font, PixelSize(fontSize, pixelsPerUnit), text, maxWidth, lineSpacing);
        return layout_;
    }
    // Largest size first; half a pixel of slack absorbs rounding of the rectangle.
    int low = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    for (int size = std::max(resizeTextMinSize, resizeTextMaxSize); size >= low; --size) {
        TextLayout candidate =
            TextLayout::Build(fonts, font, PixelSize(size, pixelsPerUnit), text, maxWidth, lineSpacing);
        // Wrapped text is judged by height alone, as the width has already shaped its lines. The
        // lowest size is accepted even if it does not fit.
        bool fits = candidate.height <= rectPixels.y + 0.5f && (wrap || candidate.width <= rectPixels.x + 0.5f);
        if (fits || size == low) {
            resolvedFontSize_ = size;
            layout_ = std::move(candidate);
            break;
        }
    }
    return layout_;
}

Vec2 Text::PreferredSize(FontRasterizer* fonts) const {
    // Passing fontSize as the pixel size measures at one pixel per unit, so the result reads as
    // canvas units. Best fit plays no part.
    TextLayout layout = TextLayout::Build(fonts, font, std::max(fontSize, 1), text, 0.0f, lineSpacing);
    return {layout.width, layout.height};
}

void Text::Draw(UIDrawContext& context, const UIElement& element) {
    lastEnd_.reset();
    if (!context.fonts) return;
    const Rect& rect = element.screenRect;
    float ppu = std::abs(element.pixelScale.y);
    if (ppu * static_cast<float>(fontSize) < 1.0f && !resizeTextForBestFit) return;
    const TextLayout& layout = Layout(context.fonts, {rect.width, rect.height}, ppu);
    if (layout.lines.empty()) return;

    size_t visible = layout.lines.size();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        visible = 1;
        while (visible < layout.lines.size() &&
               static_cast<float>(visible + 1) * layout.lineHeight <= rect.height + 0.5f)
            ++visible;
    }
    float blockHeight = static_cast<float>(visible) * layout.lineHeight;
    // A block taller than the rectangle makes the difference negative, so lower alignment spills
    // upwards and middle alignment spills both ways.
    float top = rect.y + (rect.height - blockHeight) * VerticalFractionFromTop(alignment);
    Color tint = DrawColor(element);
    int pixelSize = PixelSize(resolvedFontSize_, ppu);

    for (size_t i = 0; i < visible; ++i) {
        const TextLayout::Line& line = layout.lines[i];
        // Whole pixels keep pixel fonts crisp.
        float x = std::round(rect.x + (rect.width - line.width) * HorizontalFraction(alignment));
        float y = std::round(top + static_cast<float>(i) * layout.lineHeight);
        // Recorded before the tint and texture checks, so fully transparent text still gives a
        // caret its place.
        lastEnd_ = EndPoint{{x + line.width, y}, layout.lineHeight};
        if (tint.a <= 0.0f) continue;
        const TextTextureCache::Entry* entry = context.textCache.Get(context.device, *context.fonts, font, pixelSize, line.text);
        if (!entry) continue;
        DrawQuad quad;
        quad.texture = entry->texture;
        quad.source = {0, 0, entry->width, entry->height};
        quad.destination = {x, y, static_cast<float>(entry->width), static_cast<float>(entry->height)};
        quad.tint = tint;
        context.device.Draw(quad);
    }
}

}  // namespace engine
