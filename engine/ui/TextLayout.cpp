/*
 * Breaks text into measured lines. Build splits at newlines and passes each paragraph to
 * WrapParagraph, which fills lines word by word and cuts overlong words at the offsets from
 * LetterBreaks. All widths come from one Measurer, fixed to a single font and pixel size.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontRasterizer.h"
#include "engine/ui/NullFontRasterizer.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Holds the font name by reference, so the string must outlive it. Without a rasterizer, fonts_
// points at the object's own fallback_, so a copy would still point into the original.
class Measurer {
public:
    Measurer(FontRasterizer* fonts, const std::string& font, int pixelSize)
        : fonts_(fonts ? fonts : &fallback_), font_(font), pixelSize_(pixelSize) {}
    float Width(std::string_view text) { return text.empty() ? 0.0f : fonts_->MeasureText(font_, pixelSize_, text).x; }
    float LineHeight() { return fonts_->LineHeight(font_, pixelSize_); }

private:
    NullFontRasterizer fallback_;
    FontRasterizer* fonts_;
    const std::string& font_;
    int pixelSize_;
};

std::string_view TrimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Byte offsets where a long word may be broken between letters (see utf8::CanBreakBetween).
std::vector<size_t> LetterBreaks(std::string_view word) {
    std::vector<size_t> breaks;
    char32_t previous = 0;
    for (size_t i = 0; i < word.size();) {
        size_t start = i;
        char32_t cp = utf8::DecodeNext(word, i);
        // The offset lies before the current code point, so the first one is skipped: it has no
        // predecessor.
        if (start > 0 && utf8::CanBreakBetween(previous, cp)) breaks.push_back(start);
        previous = cp;
    }
    // The word's end is always listed, so callers may use front() even when no inner break exists.
    breaks.push_back(word.size());
    return breaks;
}

void WrapParagraph(std::string_view paragraph, float maxWidth, Measurer& measure, TextLayout& out) {
    auto push = [&](std::string_view line) {
        line = TrimTrailingSpaces(line);
        out.lines.push_back({std::string(line), measure.Width(line)});
    };
    // An empty paragraph measures 0 and leaves here as an empty line, which preserves blank lines.
    if (maxWidth <= 0.0f || measure.Width(paragraph) <= maxWidth) {
        push(paragraph);
        return;
    }
    // Words keep their trailing spaces so joining them restores the original spacing.
    std::vector<std::string_view> words;
    // "to  be or" becomes "to  ", "be " and "or". Leading spaces form a word of their own.
    for (size_t i = 0; i < paragraph.size();) {
        size_t j = i;
        while (j < paragraph.size() && paragraph[j] != ' ') ++j;
        while (j < paragraph.size() && paragraph[j] == ' ') ++j;
        words.push_back(paragraph.substr(i, j - i));
        i = j;
    }
    std::string line;
    for (std::string_view word : words) {
        std::string candidate = line + std::string(word);
        // Trailing spaces are left out of the measurement, so a space at the line's end never
        // forces a wrap.
        if (measure.Width(TrimTrailingSpaces(candidate)) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            push(line);
            line.clear();
        }
        // The word alone: break it between letters as often as it needs.
        while (measure.Width(TrimTrailingSpaces(word)) > maxWidth) {
            std::vector<size_t> breaks = LetterBreaks(word);
            size_t cut = breaks.front();  // at least one letter per line, even if it overflows
            for (size_t b : breaks) {
                if (measure.Width(TrimTrailingSpaces(word.substr(0, b))) > maxWidth) break;
                cut = b;
            }
            // Nothing is left to split off, so the rest stays whole even if too wide; without this
            // exit the loop would go on with an empty word.
            if (cut >= word.size()) break;
            push(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        // The remainder opens a new line that later words can join. At 10 pixels a letter and a
        // width of 50, a 12-letter word breakable anywhere gives lines of 5 and 5 and leaves 2
        // here.
        line = std::string(word);
    }
    if (!line.empty()) push(line);
}

}  // namespace

TextLayout TextLayout::Build(FontRasterizer* fonts, const std::string& font, int pixelSize, std::string_view text,
                             float maxWidth, float lineSpacing) {
    TextLayout layout;
    if (pixelSize <= 0) return layout;
    Measurer measure(fonts, font, pixelSize);
    layout.lineHeight = measure.LineHeight() * lineSpacing;
    // Each newline starts another paragraph, so "a\n" gives two lines and empty text gives one.
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        // Drops the carriage return of a CRLF line ending so that it is neither measured nor
        // drawn.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        WrapParagraph(paragraph, maxWidth, measure, layout);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

}  // namespace engine
