/*
 * Tests contrast ratios between colours, the adjustment that makes a colour readable on a
 * background, and alpha blending. The adjusted colours are judged with the same ratio function
 * that the first test checks against known values, so the second test leans on the first.
 */
#include <gtest/gtest.h>

#include "engine/core/ColorContrast.h"

using namespace engine;

TEST(ColorContrast, RatiosMatchTheGuidelinesReferenceValues) {
    struct Case {
        Color a, b;
        float ratio;
    };
    const Case cases[] = {
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::White(), 1.0f},
        {Color::FromBytes(118, 118, 118), Color::White(), 4.54f},  // the lightest grey readable on white
        {Color::FromBytes(255, 0, 0), Color::White(), 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ColorContrast::Ratio(c.a, c.b), c.ratio, 0.01f);
        // Swapping the two colours must not change the ratio.
        EXPECT_NEAR(ColorContrast::Ratio(c.b, c.a), c.ratio, 0.01f);
    }
}

TEST(ColorContrast, ReadableOnMixesJustEnoughAndKeepsColoursThatAlreadyRead) {
    const Color dark = Color::FromBytes(64, 53, 63), light = Color::FromBytes(232, 226, 210);
    const Color cases[] = {Color::FromBytes(85, 76, 76), Color::FromBytes(30, 40, 220),
                           Color::FromBytes(224, 32, 204), Color::FromBytes(255, 0, 20),
                           Color::FromBytes(60, 50, 60)};
    for (Color background : {dark, light}) {
        for (Color colour : cases) {
            const Color readable = ColorContrast::ReadableOn(colour, background);
            const float ratio = ColorContrast::Ratio(readable, background);
            EXPECT_GE(ratio, 4.5f);
            if (ColorContrast::Ratio(colour, background) >= 4.5f) {
                EXPECT_EQ(readable, colour);
            } else {
                // Without this upper bound, an adjustment that jumped straight to black or white
                // could pass.
                EXPECT_LT(ratio, 5.0f) << "mixed no further than needed";
            }
        }
    }
}

TEST(ColorContrast, OverBlendsByTheTopColoursAlpha) {
    // A quarter of white over black gives 0.25 per channel, and the result over an opaque colour
    // stays opaque.
    const Color mixed = ColorContrast::Over({1, 1, 1, 0.25f}, Color::Black());
    EXPECT_FLOAT_EQ(mixed.r, 0.25f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
}
