#include "engine/core/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

}  // namespace

float ColorContrast::RelativeLuminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ColorContrast::Ratio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ColorContrast::Over(Color top, Color bottom) {
    Color mixed = Mix(bottom, top, top.a);
    mixed.a = 1.0f;
    return mixed;
}

Color ColorContrast::ReadableOn(Color colour, Color background, float minimum) {
    if (Ratio(colour, background) >= minimum) return colour;
    // Lighter on dark backgrounds, darker on light ones; the other way only if that fails.
    const bool darkBackground = RelativeLuminance(background) < 0.18f;
    for (Color end : {darkBackground ? Color::White() : Color::Black(),
                      darkBackground ? Color::Black() : Color::White()}) {
        // A colour on the wrong side of the background first loses contrast as it is mixed,
        // so the smallest mix is searched in steps rather than by halving.
        constexpr int kSteps = 256;
        for (int step = 1; step <= kSteps; ++step) {
            const Color mixed = Mix(colour, end, static_cast<float>(step) / kSteps);
            if (Ratio(mixed, background) >= minimum) return mixed;
        }
    }
    return colour;
}

}  // namespace engine
