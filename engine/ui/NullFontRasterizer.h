#pragma once

#include <set>
#include <string>

#include "engine/ui/FontRasterizer.h"

namespace engine {

/// A font rasterizer without font files, for tests: every code point is a box half the pixel
/// size wide and the pixel size tall (combining marks take no width), lines are the pixel size
/// apart. Text layout is therefore exactly predictable. It counts what it renders, so tests can
/// see that unchanged text is not rasterised again.
class NullFontRasterizer : public FontRasterizer {
public:
    bool LoadFont(const std::string& name, const std::string& path, int pixelSize) override;
    bool AddFallbackFont(const std::string& name, const std::string& path) override;
    bool HasFont(const std::string& name) const override;
    Vec2 MeasureText(const std::string& font, int pixelSize, std::string_view utf8) override;
    float LineHeight(const std::string& font, int pixelSize) override;
    Image RenderText(const std::string& font, int pixelSize, std::string_view utf8) override;
    Image RenderGlyph(const std::string& font, int pixelSize, char32_t codePoint) override;
    /// True below firstMissingCodePoint.
    bool HasGlyph(const std::string& font, char32_t codePoint) override;

    /// Code points from this one up have no glyph (tests of text the fonts cannot draw); by
    /// default every code point has one.
    char32_t firstMissingCodePoint = 0x110000;
    /// RenderText calls so far.
    int renderCount = 0;

private:
    std::set<std::string> fonts_;
};

}  // namespace engine
