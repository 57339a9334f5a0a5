/*
 * Checks text from its bytes to the drawn lines: UTF-8 decoding, breaking into lines, line
 * spacing, and the place and size of the text in its rect. The wrapping and spacing tests call
 * TextLayout directly. The drawing tests put a label into a UI scene, draw it into a recording
 * device and compare the destination rectangles. The null rasterizer gives each letter half the
 * font size in width, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/NullFontRasterizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using uitest::UIScene;

namespace {

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) lines.push_back(line.text);
    return lines;
}

// With the null rasterizer at 20 px every letter is 10 px wide.
struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class UITextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(UITextWrap, BreaksAtSpacesThenBetweenLetters) {
    NullFontRasterizer fonts;
    const WrapCase& c = GetParam();
    TextLayout layout = TextLayout::Build(&fonts, "default", 20, c.text, c.width);
    EXPECT_EQ(Lines(layout), c.lines);
    // A width of 0 turns wrapping off, so there is no limit to hold the lines to.
    if (c.width > 0.0f) {
        for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width);
    }
}

// Widths are in pixels. In 80, "one two" takes 70 with its space and "three" no longer fits; the
// space at the break belongs to neither line. A word wider than the line, such as ten letters in
// 40, is cut after each fourth letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, UITextWrap,
    ::testing::Values(WrapCase{"short", 100, {"short"}},
                      WrapCase{"two words", 60, {"two", "words"}},
                      WrapCase{"one two three", 80, {"one two", "three"}},
                      WrapCase{"line\nbreak", 1000, {"line", "break"}},
                      WrapCase{"abcdefghij", 40, {"abcd", "efgh", "ij"}},
                      WrapCase{"no wrap at all", 0, {"no wrap at all"}},
                      // Thai has no spaces: it breaks between letters, but never before a mark
                      // or a following vowel (U+0E35, U+0E48, U+0E33) nor after a leading one
                      // (U+0E43).
                      WrapCase{"ดีใจ", 20, {"ดี", "ใจ"}},
                      WrapCase{"แม่น้ำ", 20, {"แม่", "น้ำ"}}));

TEST(UITextLayout, LinesAreSpacedByTheLineHeightAndSpacing) {
    NullFontRasterizer fonts;
    TextLayout layout = TextLayout::Build(&fonts, "default", 16, "a\nb\nc", 0, 1.5f);
    // 16 x 1.5 = 24 for a line, and three lines make 72.
    EXPECT_FLOAT_EQ(layout.lineHeight, 24.0f);
    EXPECT_FLOAT_EQ(layout.height, 72.0f);
}

TEST(UIUtf8, DecodesAndSurvivesDamagedBytes) {
    std::string text = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80";
    size_t i = 0;
    std::vector<char32_t> cps;
    while (i < text.size()) cps.push_back(utf8::DecodeNext(text, i));
    // The bytes hold one sequence of each length from 1 to 4, and DecodeNext moves the index past
    // a whole sequence at a time.
    EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'ñ', U'€', U'😀'}));
    std::string damaged = "\xE2\x82";  // cut short
    i = 0;
    EXPECT_EQ(utf8::DecodeNext(damaged, i), 0xFFFDu);
    // A damaged sequence gives the replacement character and moves on by one byte, so a loop like
    // the one above still comes to an end.
    EXPECT_EQ(i, 1u);
    // Each stray continuation byte counts as one code point, plus one for the x.
    EXPECT_EQ(utf8::CodePointCount("\x80\x80x"), 3u);
}

class UITextDraw : public UIScene {
protected:
    UITextDraw() : device(1920, 1080) {
        fonts.LoadFont("default", "none", 16);
        ui().SetFontRasterizer(&fonts);
        label = &MakeRect(MakeCanvas().sceneObject(), "Label", {0, 0}, {200, 100}).AddComponent<Text>();
        label->fontSize = 20;
    }
    // Draws the UI afresh and returns the destination of each text quad, which in these tests is
    // one per visible line. Earlier calls are forgotten first, so results do not add up over
    // several draws.
    std::vector<Rect> Drawn() {
        device.ForgetCalls();
        ui().Draw(device);
        std::vector<Rect> rects;
        for (const auto& c : device.Calls()) {
            if (c.type == NullRenderDevice::Call::Type::Draw) rects.push_back(c.quad.destination);
        }
        return rects;
    }

    NullFontRasterizer fonts;
    NullRenderDevice device;
    Text* label = nullptr;
};

TEST_F(UITextDraw, NineAlignmentsPlaceTheBlock) {
    // The label's rect is pixels 860..1060 x 490..590; "ab" is 20x20.
    struct Case {
        TextAnchor anchor;
        Vec2 topLeft;
    };
    // Left, centre and right come from 860, 860 + (200 - 20) / 2 = 950 and 1060 - 20 = 1040. Top,
    // middle and bottom are 490, 490 + (100 - 20) / 2 = 530 and 590 - 20 = 570.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {860, 490}},    {TextAnchor::UpperCenter, {950, 490}},
        {TextAnchor::UpperRight, {1040, 490}},  {TextAnchor::MiddleLeft, {860, 530}},
        {TextAnchor::MiddleCenter, {950, 530}}, {TextAnchor::MiddleRight, {1040, 530}},
        {TextAnchor::LowerLeft, {860, 570}},    {TextAnchor::LowerCenter, {950, 570}},
        {TextAnchor::LowerRight, {1040, 570}},
    };
    label->text = "ab";
    for (const Case& c : cases) {
        label->alignment = c.anchor;
        auto rects = Drawn();
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ((Vec2{rects[0].x, rects[0].y}), c.topLeft) << static_cast<int>(c.anchor);
    }
}

TEST_F(UITextDraw, WrapsInsideTheRectAndTruncatesBelowIt) {
    // 7-letter words: two (150 px) fit a 200-px line, three (230 px) do not.
    label->text = "aaaaaaa bbbbbbb ccccccc ddddddd eeeeeee fffffff";
    auto rects = Drawn();
    ASSERT_EQ(rects.size(), 3u);  // three 20-px lines fit the 100-px rect
    // The second line starts one line height of 20 below the rect's top at 490.
    EXPECT_EQ(rects[1].y, 510.0f);
    // Two words would now need 300 px, so the six words take six lines, 240 px in a rect of 100.
    label->fontSize = 40;  // 20-px letters: one word per line, 2 lines of 40 px fit
    rects = Drawn();
    EXPECT_EQ(rects.size(), 2u);
    label->verticalOverflow = VerticalWrapMode::Overflow;
    // With vertical overflow the lines below the rect are drawn too.
    EXPECT_EQ(Drawn().size(), 6u);
}

TEST_F(UITextDraw, BestFitPicksTheLargestSizeThatFits) {
    label->text = "abcdefghij";  // 10 letters
    // Keeps the text on one line. If it could wrap, a larger size might fit by using more lines.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->resizeTextMaxSize = 60;
    // Drawn for its effect on the label: the fitted size is read after a draw, and the rectangles
    // are not needed.
    Drawn();
    EXPECT_EQ(label->ResolvedFontSize(), 40);  // 10 letters * 20 px = 200 px
    label->text = "ab";
    Drawn();
    // At 60 the two letters take 60 x 60 px, well inside the 200 x 100 rect, so it is the maximum
    // that stops the growth and not the space.
    EXPECT_EQ(label->ResolvedFontSize(), 60);  // capped by the maximum
}

}  // namespace
