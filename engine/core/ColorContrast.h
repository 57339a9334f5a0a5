#pragma once

#include "engine/core/Math.h"

namespace engine {

/// How readable one colour is on another, as the web's accessibility guidelines measure it:
/// the contrast ratio of their relative luminances, from 1 (the same) to 21 (black on white).
/// Body text wants at least 4.5.
class ColorContrast {
public:
    static constexpr float kReadableText = 4.5f;

    /// The relative luminance of an opaque colour (sRGB channels decoded to linear light).
    static float RelativeLuminance(Color colour);
    /// (lighter + 0.05) / (darker + 0.05) of two opaque colours.
    static float Ratio(Color a, Color b);
    /// `top` drawn over an opaque `bottom` with top's alpha.
    static Color Over(Color top, Color bottom);
    /// `colour`, mixed towards white or black by the least amount that gives `minimum` contrast
    /// on `background` (towards whichever of the two reaches it; the colour itself if it does).
    /// Keeps the colour's hue recognisable while making it readable.
    static Color ReadableOn(Color colour, Color background, float minimum = kReadableText);
};

}  // namespace engine
