#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class FontRasterizer;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// A text label. `text` is UTF-8; `fontSize` is in canvas units (drawn at fontSize times the
/// element's scale in pixels, so text stays sharp at every canvas scale). Lines wrap at word
/// boundaries inside the rectangle unless `horizontalOverflow` is Overflow; lines that do not
/// fit below are dropped under Truncate (the first line is always drawn). With best fit the
/// largest size between the min and max that fits the rectangle is used.
class Text : public Graphic {
public:
    std::string text;
    /// A font name registered with the font rasterizer.
    std::string font = "default";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void Draw(UIDrawContext& context, const UIElement& element) override;

    /// The lines as they would be drawn in a rectangle of `rectPixels` at `pixelsPerUnit`,
    /// best fit applied. Kept from one frame to the next while nothing changes.
    const TextLayout& Layout(FontRasterizer* fonts, Vec2 rectPixels, float pixelsPerUnit);
    /// The font size (canvas units) that the last layout used: `fontSize`, or the best fit.
    int ResolvedFontSize() const { return resolvedFontSize_; }
    /// Size of the text on unwrapped lines, in canvas units (for content size fitters).
    Vec2 PreferredSize(FontRasterizer* fonts) const;

    /// Where the last drawn line ends, in window pixels: the top of the line at the end of its
    /// last letter, and the line's height. Nothing before the first draw. Carets use it.
    struct EndPoint {
        Vec2 topRight;
        float lineHeight = 0.0f;
    };
    std::optional<EndPoint> LastEndPoint() const { return lastEnd_; }

private:
    struct LayoutKey {
        std::string text;
        std::string font;
        int fontSize = 0;
        float width = 0.0f;
        float height = 0.0f;
        float pixelsPerUnit = 0.0f;
        float lineSpacing = 0.0f;
        bool wrap = false;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        bool operator==(const LayoutKey&) const = default;
    };

    LayoutKey key_;
    bool hasLayout_ = false;
    TextLayout layout_;
    int resolvedFontSize_ = 0;
    std::optional<EndPoint> lastEnd_;
};

}  // namespace engine
