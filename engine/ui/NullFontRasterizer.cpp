/*
 * Replaces real font rendering with plain arithmetic: sizes follow from the pixel size and the
 * number of code points, and images are solid white. Font names are only remembered; measuring and
 * rendering do not check them.
 */
#include "engine/ui/NullFontRasterizer.h"

#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {

bool NullFontRasterizer::LoadFont(const std::string& name, const std::string& path, int pixelSize) {
    fonts_.insert(name);
    return true;
}

// Succeeds only for a font that is already loaded; the fallback itself is not recorded.
bool NullFontRasterizer::AddFallbackFont(const std::string& name, const std::string& path) {
    return fonts_.count(name) != 0;
}

bool NullFontRasterizer::HasFont(const std::string& name) const {
    return fonts_.count(name) != 0;
}

Vec2 NullFontRasterizer::MeasureText(const std::string& font, int pixelSize, std::string_view utf8) {
    int advancing = 0;
    for (size_t i = 0; i < utf8.size();) {
        if (!utf8::IsCombiningMark(utf8::DecodeNext(utf8, i))) ++advancing;
    }
    // Three plain letters at pixel size 16 measure 3 * 16 * 0.5 = 24 by 16.
    return {advancing * pixelSize * 0.5f, static_cast<float>(pixelSize)};
}

float NullFontRasterizer::LineHeight(const std::string& font, int pixelSize) {
    return static_cast<float>(pixelSize);
}

Image NullFontRasterizer::RenderText(const std::string& font, int pixelSize, std::string_view utf8) {
    ++renderCount;
    Vec2 size = MeasureText(font, pixelSize, utf8);
    // Half pixels round up, so three letters at size 15 (22.5) get an image 23 wide.
    Image image(static_cast<int>(std::ceil(size.x)), static_cast<int>(size.y));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.SetPixel(x, y, Color::White());
    return image;
}

Image NullFontRasterizer::RenderGlyph(const std::string& font, int pixelSize, char32_t codePoint) {
    std::string one;
    utf8::Append(one, codePoint);
    // Goes through RenderText, so a single glyph also adds to renderCount.
    return RenderText(font, pixelSize, one);
}

bool NullFontRasterizer::HasGlyph(const std::string&, char32_t codePoint) {
    return codePoint < firstMissingCodePoint;
}

}  // namespace engine
