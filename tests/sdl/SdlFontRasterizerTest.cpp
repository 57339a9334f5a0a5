// The interface's real fonts: which letters they draw, with the Thai fallback.

#include <gtest/gtest.h>

#include "engine/sdl/SdlFontRasterizer.h"

using namespace engine;

namespace {

constexpr const char* kPixelFont = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
constexpr const char* kThaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";

}  // namespace

TEST(SdlFontRasterizer, KnowsWhichLettersItsFontsDraw) {
    SdlFontRasterizer fonts;
    // A missing main font skips the test, while a missing Thai font fails it at the ASSERT below.
    if (!fonts.LoadFont("default", kPixelFont, 16)) GTEST_SKIP() << "no interface font at " << kPixelFont;
    // Has to run before the fallback is added, to show that the main font lacks the letter by
    // itself.
    EXPECT_FALSE(fonts.HasGlyph("default", U'ก')) << "Thai comes from the fallback";
    ASSERT_TRUE(fonts.AddFallbackFont("default", kThaiFont));
    struct Case {
        const char* text;
        bool drawn;
    };
    // One undrawable character spoils the whole text: "Mira" passes alone but fails with the emoji
    // after it.
    const Case cases[] = {
        {"Mira", true},
        {"สมชาย", true},
        {"Mira\xF0\x9F\x90\xBA", false},  // a wolf emoji
        {"\xF0\x9F\x98\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fonts.CanDraw("default", c.text), c.drawn) << c.text;
}
