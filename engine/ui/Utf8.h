#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// Decodes the code point at `index` and advances `index` past it. Malformed bytes decode
/// as U+FFFD one byte at a time, so a damaged string never stalls a loop.
char32_t DecodeNext(std::string_view text, size_t& index);
/// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t codePoint);
/// Number of code points.
size_t CodePointCount(std::string_view text);
/// Removes the last code point (all of its bytes); nothing happens to an empty string.
void PopBack(std::string& text);
/// The longest prefix holding at most `maxCodePoints` code points.
std::string_view Prefix(std::string_view text, size_t maxCodePoints);
/// True for marks drawn over or under the previous letter (Thai vowels and tone marks, general
/// combining marks); they take no width of their own.
bool IsCombiningMark(char32_t codePoint);
/// Whether a line may break between two letters of a word: never before a combining mark or a
/// Thai following vowel, never after a Thai leading vowel.
bool CanBreakBetween(char32_t previous, char32_t next);

}  // namespace engine::utf8
