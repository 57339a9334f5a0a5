/*
 * Converts between UTF-8 bytes and code points and tells where text, Thai above all, may break.
 * DecodeNext is the one decoder: CodePointCount and Prefix walk the text with it, so they agree on
 * what counts as one code point, damaged bytes included. PopBack works backwards from the end on
 * byte patterns instead. No state is kept between calls.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

// The caller keeps `index` below text.size(), since the lead byte is read before the length is
// checked. The lead's top bits give the number of continuation bytes and its low bits start the
// value; each continuation byte then adds six bits. E0 B8 81 starts at 0, becomes 0x38, then
// 0xE01, and `index` moves by 3.
char32_t DecodeNext(std::string_view text, size_t& index) {
    constexpr char32_t kReplacement = 0xFFFD;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(index);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++index;
        return kReplacement;
    }
    if (index + extra >= text.size()) {
        ++index;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char c = byte(index + i);
        // Moving on by one byte, not by the whole expected sequence, keeps a valid letter that
        // follows a damaged lead.
        if ((c & 0xC0) != 0x80) {
            ++index;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    index += extra + 1;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        DecodeNext(text, i);
        ++count;
    }
    return count;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    // Step back over continuation bytes to the lead byte, at most three of them.
    size_t i = text.size() - 1;
    int steps = 0;
    while (i > 0 && steps < 3 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        --i;
        ++steps;
    }
    text.erase(i);
}

std::string_view Prefix(std::string_view text, size_t maxCodePoints) {
    size_t i = 0;
    for (size_t n = 0; n < maxCodePoints && i < text.size(); ++n) DecodeNext(text, i);
    return text.substr(0, i);
}

bool IsCombiningMark(char32_t cp) {
    if (cp >= 0x0300 && cp <= 0x036F) return true;  // combining diacritical marks
    if (cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E)) return true;  // Thai
    return false;
}

bool CanBreakBetween(char32_t previous, char32_t next) {
    if (IsCombiningMark(next)) return false;
    // These vowels lie outside IsCombiningMark's ranges, so they need a test of their own to stay
    // with the letter before them.
    if (next == 0x0E30 || next == 0x0E32 || next == 0x0E33 || next == 0x0E45) return false;  // Thai following vowels
    if (previous >= 0x0E40 && previous <= 0x0E44) return false;                              // Thai leading vowels
    return true;
}

}  // namespace engine::utf8
