#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// Turns UTF-8 text into pixels. Fonts are registered by name; a name can carry fallback
/// files that supply the glyphs its primary file lacks (Thai next to a Latin pixel font).
/// Rendered images are white with coverage in alpha, so one image serves every colour: the
/// colour is applied as a tint when drawn. Sizes are in pixels (the line's em height).
/// The SDL backend implements it with SDL_ttf; tests use NullFontRasterizer.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;

    /// Registers the font file at `path` under `name`. `pixelSize` is the font's design size,
    /// used when a text asks for size 0. Returns false (and logs the file and the reason) if the
    /// file cannot be read; registering a name again replaces it.
    virtual bool LoadFont(const std::string& name, const std::string& path, int pixelSize) = 0;
    /// Adds a file that supplies the glyphs the font `name` lacks; tried in the order added.
    virtual bool AddFallbackFont(const std::string& name, const std::string& path) = 0;
    virtual bool HasFont(const std::string& name) const = 0;

    /// Width of the text on one line and the font's line height, in pixels.
    virtual Vec2 MeasureText(const std::string& font, int pixelSize, std::string_view utf8) = 0;
    /// Distance between two baselines, in pixels.
    virtual float LineHeight(const std::string& font, int pixelSize) = 0;
    /// One line of text as a white image with alpha coverage, LineHeight pixels tall. The caller
    /// owns the image. Empty text gives an empty image.
    virtual Image RenderText(const std::string& font, int pixelSize, std::string_view utf8) = 0;
    /// A single glyph, white with alpha coverage.
    virtual Image RenderGlyph(const std::string& font, int pixelSize, char32_t codePoint) = 0;
    /// Whether the font `name` or one of its fallbacks draws the code point (rather than a
    /// missing-glyph box).
    virtual bool HasGlyph(const std::string& font, char32_t codePoint) = 0;
    /// Whether every code point of the text has a glyph: HasGlyph for each of them.
    bool CanDraw(const std::string& font, std::string_view utf8);
};

}  // namespace engine
