/*
 * Decodes text one code point at a time until one lacks a glyph; empty text passes.
 */
#include "engine/ui/FontRasterizer.h"

#include "engine/ui/Utf8.h"

namespace engine {

bool FontRasterizer::CanDraw(const std::string& font, std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        if (!HasGlyph(font, utf8::DecodeNext(utf8, i))) return false;
    }
    return true;
}

}  // namespace engine
