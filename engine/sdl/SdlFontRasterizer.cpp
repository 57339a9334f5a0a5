/*
 * Measures and draws lines of text that may need several font files. Each call resolves the name
 * to a family, splits the text into runs that share a face, and lets SDL_ttf size or render each
 * run. The runs are then laid side by side on the family's common baseline. Open is the one place
 * where font handles are created; it caches them per face and pixel size, and they stay open until
 * CloseFaces. Measuring and rendering use the same split and metrics, so their results correspond.
 */
#include "engine/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Copies a rendered run into the line image at (x, y), keeping the stronger coverage where
// two runs touch.
void BlitCoverage(SDL_Surface* rendered, Image& target, int x, int y) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform, which is why alpha is
    // read at offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= target.height) continue;
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= target.width) continue;
            uint8_t* dst = target.At(tx, ty);
            uint8_t alpha = src[col * 4 + 3];
            // Colour is white throughout and the shape lives in alpha alone. Where pixels overlap,
            // coverage of 90 and 200 gives 200.
            dst[0] = dst[1] = dst[2] = 255;
            dst[3] = std::max(dst[3], alpha);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("Fonts are unavailable: SDL_ttf did not start ({})", TTF_GetError());
}

SdlFontRasterizer::~SdlFontRasterizer() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [name, family] : families_) CloseFaces(family);
    families_.clear();
    if (ready_) TTF_Quit();
}

void SdlFontRasterizer::CloseFaces(Family& family) {
    for (Face& face : family.faces) {
        for (auto& [size, font] : face.sizes) TTF_CloseFont(font);
        face.sizes.clear();
    }
}

bool SdlFontRasterizer::LoadFont(const std::string& name, const std::string& path, int pixelSize) {
    if (!ready_) return false;
    Face face{path, {}};
    int size = pixelSize > 0 ? pixelSize : 16;
    // The new file is opened before the old family is touched, so a failed load leaves an existing
    // font of that name usable.
    if (!Open(face, size)) return false;
    auto it = families_.find(name);
    // Faces hold raw handles that their destructor does not close; clearing the list without this
    // would leak them. Reloading a name also drops its fallbacks, which must be added again.
    if (it != families_.end()) CloseFaces(it->second);
    Family& family = families_[name];
    family.faces.clear();
    family.faces.push_back(std::move(face));
    family.designSize = size;
    if (firstFamily_.empty()) firstFamily_ = name;
    return true;
}

bool SdlFontRasterizer::AddFallbackFont(const std::string& name, const std::string& path) {
    auto it = families_.find(name);
    if (it == families_.end()) {
        Log::Error("Cannot add the fallback font {} to '{}': that font is not loaded", path, name);
        return false;
    }
    Face face{path, {}};
    // Opening at the design size shows at once whether the file can be used; other sizes are
    // opened on demand.
    if (!Open(face, it->second.designSize)) return false;
    it->second.faces.push_back(std::move(face));
    return true;
}

bool SdlFontRasterizer::HasFont(const std::string& name) const {
    return families_.count(name) != 0;
}

// The returned handle belongs to the face and must not be closed by the caller. Failures are not
// cached, so a later request for the same size tries the file again and logs again.
SdlFontRasterizer::TtfFont* SdlFontRasterizer::Open(Face& face, int pixelSize) {
    auto it = face.sizes.find(pixelSize);
    if (it != face.sizes.end()) return it->second;
    // SDL_ttf sizes are points at 72 dpi, which is one pixel per point.
    TTF_Font* font = TTF_OpenFont(face.path.c_str(), pixelSize);
    if (!font) {
        Log::Error("Could not load the font {} at {} px: {}", face.path, pixelSize, TTF_GetError());
        return nullptr;
    }
    face.sizes.emplace(pixelSize, font);
    return font;
}

// Returns nullptr only while no family has been loaded. The pointer refers to a map entry, so
// loading other names does not invalidate it.
SdlFontRasterizer::Family* SdlFontRasterizer::Resolve(const std::string& name) {
    auto it = families_.find(name);
    if (it != families_.end()) return &it->second;
    if (firstFamily_.empty()) return nullptr;
    // insert reports true only the first time a name is added, which limits the warning to one per
    // name.
    if (reportedUnknown_.insert(name).second) {
        Log::Warning("Unknown font '{}'; drawing with '{}' instead", name, firstFamily_);
    }
    return &families_[firstFamily_];
}

int SdlFontRasterizer::SizeOrDesign(const Family& family, int pixelSize) const {
    return pixelSize > 0 ? pixelSize : family.designSize;
}

SdlFontRasterizer::Metrics SdlFontRasterizer::FamilyMetrics(Family& family, int pixelSize) {
    int ascent = 0, descent = 0;
    for (Face& face : family.faces) {
        if (TTF_Font* font = Open(face, pixelSize)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number, hence the sign change. Faces with
            // ascent 12, descent -4 and ascent 15, descent -3 yield ascent 15 and height 15 + 4 =
            // 19.
            descent = std::max(descent, -TTF_FontDescent(font));
        }
    }
    return {ascent, ascent + descent};
}

// Picks the first face that has the character, starting from the primary. `current` is the face of
// the preceding character and matters only for spaces and marks, so ordinary letters return to the
// primary as soon as it can draw them.
size_t SdlFontRasterizer::FaceFor(Family& family, int pixelSize, char32_t cp, size_t current) {
    auto provides = [&](size_t i) {
        TTF_Font* font = Open(family.faces[i], pixelSize);
        return font && TTF_GlyphIsProvided32(font, cp);
    };
    // Spaces and marks stay with the letters around them, so shaping sees whole clusters.
    if (cp == ' ' || utf8::IsCombiningMark(cp)) {
        if (provides(current)) return current;
    }
    for (size_t i = 0; i < family.faces.size(); ++i) {
        if (provides(i)) return i;
    }
    return 0;  // nobody has it: the primary draws its missing-glyph box
}

std::vector<SdlFontRasterizer::Run> SdlFontRasterizer::SplitRuns(Family& family, int pixelSize,
                                                                 std::string_view utf8) {
    std::vector<Run> runs;
    size_t current = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        char32_t cp = utf8::DecodeNext(utf8, i);
        // A family with a single face skips the glyph lookups, as there is nothing to choose
        // between.
        size_t face = family.faces.size() == 1 ? 0 : FaceFor(family, pixelSize, cp, current);
        // Suppose the primary lacks Thai and the fallback has Thai and a space. A Thai letter, a
        // space and "A" then become two runs: the letter with its space in face 1, and "A" in face
        // 0.
        if (runs.empty() || face != runs.back().face) runs.push_back({face, {}});
        runs.back().text.append(utf8.substr(start, i - start));
        current = face;
    }
    return runs;
}

Vec2 SdlFontRasterizer::MeasureText(const std::string& name, int pixelSize, std::string_view utf8) {
    Family* family = Resolve(name);
    if (!family) return {};
    int size = SizeOrDesign(*family, pixelSize);
    Metrics metrics = FamilyMetrics(*family, size);
    int width = 0;
    for (const Run& run : SplitRuns(*family, size, utf8)) {
        TTF_Font* font = Open(family->faces[run.face], size);
        int w = 0, h = 0;
        // A run that cannot be opened or measured adds no width. Empty text has no runs, so it
        // measures 0 wide but keeps the full line height.
        if (font && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) width += w;
    }
    return {static_cast<float>(width), static_cast<float>(metrics.height)};
}

float SdlFontRasterizer::LineHeight(const std::string& name, int pixelSize) {
    Family* family = Resolve(name);
    // With no font loaded the requested size stands in for the height.
    if (!family) return static_cast<float>(pixelSize);
    return static_cast<float>(FamilyMetrics(*family, SizeOrDesign(*family, pixelSize)).height);
}

Image SdlFontRasterizer::RenderText(const std::string& name, int pixelSize, std::string_view utf8) {
    Family* family = Resolve(name);
    if (!family || utf8.empty()) return {};
    int size = SizeOrDesign(*family, pixelSize);
    Metrics metrics = FamilyMetrics(*family, size);
    struct Rendered {
        SDL_Surface* surface;
        int ascent;
    };
    // Two passes are needed: the image can be allocated only once the widths of all runs are
    // known, so the surfaces are kept until then.
    std::vector<Rendered> parts;
    int width = 0;
    for (const Run& run : SplitRuns(*family, size, utf8)) {
        TTF_Font* font = Open(family->faces[run.face], size);
        if (!font) continue;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), kWhite);
        if (!surface) continue;  // a run of nothing drawable
        parts.push_back({surface, TTF_FontAscent(font)});
        width += surface->w;
    }
    Image image;
    if (width > 0 && metrics.height > 0) image = Image(width, metrics.height);
    int x = 0;
    for (const Rendered& part : parts) {
        // Lowers a shorter face onto the shared baseline: with a family ascent of 15, a run of
        // ascent 12 starts at row 3.
        if (!image.Empty()) BlitCoverage(part.surface, image, x, metrics.ascent - part.ascent);
        x += part.surface->w;
        // Runs for every part, even when no image was made, because these surfaces are owned here.
        SDL_FreeSurface(part.surface);
    }
    return image;
}

bool SdlFontRasterizer::HasGlyph(const std::string& name, char32_t codePoint) {
    Family* family = Resolve(name);
    if (!family) return false;
    for (Face& face : family->faces) {
        // The design size is normally open already, so asking about coverage seldom has to open a
        // file.
        TTF_Font* font = Open(face, family->designSize);
        if (font && TTF_GlyphIsProvided32(font, codePoint)) return true;
    }
    return false;
}

Image SdlFontRasterizer::RenderGlyph(const std::string& name, int pixelSize, char32_t codePoint) {
    Family* family = Resolve(name);
    if (!family) return {};
    int size = SizeOrDesign(*family, pixelSize);
    Metrics metrics = FamilyMetrics(*family, size);
    // There is no preceding character, so the search starts at the primary face. If no face has
    // the glyph, the primary is used here too.
    size_t faceIndex = FaceFor(*family, size, codePoint, 0);
    TTF_Font* font = Open(family->faces[faceIndex], size);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, kWhite);
    if (!surface) return {};
    // As wide as the glyph but as tall as the family's line, so glyphs from different faces line
    // up when placed at the same height.
    Image image(surface->w, metrics.height);
    BlitCoverage(surface, image, 0, metrics.ascent - TTF_FontAscent(font));
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
