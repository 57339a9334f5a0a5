#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/FontRasterizer.h"

struct _TTF_Font;

namespace engine {

/// Fonts through SDL_ttf (FreeType with HarfBuzz shaping). A font name stands for a family:
/// a primary file (the game's pixel font) and fallback files tried in order for the glyphs it
/// lacks (Noto Sans Thai for Thai), so one label can mix scripts. Each file is opened once per
/// pixel size that is asked for. A line's image is as tall as the family's tallest face, with
/// every face on a common baseline, so marks above and below Thai letters are never cut.
///
/// An unknown font name falls back to the first family registered (logged once per name).
class SdlFontRasterizer : public FontRasterizer {
public:
    SdlFontRasterizer();
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    /// False when SDL_ttf could not start (every call then gives nothing).
    bool Ready() const { return ready_; }

    bool LoadFont(const std::string& name, const std::string& path, int pixelSize) override;
    bool AddFallbackFont(const std::string& name, const std::string& path) override;
    bool HasFont(const std::string& name) const override;
    Vec2 MeasureText(const std::string& font, int pixelSize, std::string_view utf8) override;
    float LineHeight(const std::string& font, int pixelSize) override;
    Image RenderText(const std::string& font, int pixelSize, std::string_view utf8) override;
    Image RenderGlyph(const std::string& font, int pixelSize, char32_t codePoint) override;
    bool HasGlyph(const std::string& font, char32_t codePoint) override;

private:
    using TtfFont = _TTF_Font;
    struct Face {
        std::string path;
        std::map<int, TtfFont*> sizes;
    };
    struct Family {
        std::vector<Face> faces;  // the primary first, then the fallbacks
        int designSize = 16;
    };
    struct Run {
        size_t face = 0;
        std::string text;
    };
    struct Metrics {
        int ascent = 0;
        int height = 0;
    };

    Family* Resolve(const std::string& name);
    TtfFont* Open(Face& face, int pixelSize);
    int SizeOrDesign(const Family& family, int pixelSize) const;
    Metrics FamilyMetrics(Family& family, int pixelSize);
    std::vector<Run> SplitRuns(Family& family, int pixelSize, std::string_view utf8);
    size_t FaceFor(Family& family, int pixelSize, char32_t codePoint, size_t current);
    static void CloseFaces(Family& family);

    bool ready_ = false;
    std::map<std::string, Family> families_;
    std::string firstFamily_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace engine
