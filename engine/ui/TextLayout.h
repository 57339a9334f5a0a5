#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontRasterizer;

/// Text broken into lines for one font and pixel size, in pixels.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    float lineHeight = 0.0f;  // baseline to baseline, pixels (line spacing applied)
    float width = 0.0f;       // the widest line
    float height = 0.0f;      // lines * lineHeight

    /// Breaks `text` at its newlines and, when `maxWidth` is above 0, wraps words to that
    /// width in pixels. A word wider than the line is broken between letters (never inside a
    /// letter's marks or vowels), which is also how scripts written without spaces (Thai) wrap. With
    /// `fonts` null the fixed metrics of the null rasterizer are used.
    static TextLayout Build(FontRasterizer* fonts, const std::string& font, int pixelSize, std::string_view text,
                            float maxWidth, float lineSpacing = 1.0f);
};

}  // namespace engine
