#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// How an interface image covers its rectangle.
enum class ImageType {
    /// The sprite stretched over the rectangle.
    Simple,
    /// Nine pieces: corners keep their size, edges stretch along one axis, the centre both
    /// (panels and buttons that grow without blurring their frames).
    Sliced,
    /// Only `fillAmount` of the image is drawn (bars, cooldown overlays).
    Filled,
};

/// Which part a filled image keeps.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Borders of a sliced sprite in sprite pixels.
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// An interface image: a sprite (or, without one, a plain rectangle of its colour) tinted by
/// `color`. Named UIImage because `Image` is the engine's pixel buffer.
class UIImage : public Graphic {
public:
    /// The picture; owned by its sprite atlas. Null draws a rectangle of `color`.
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 to 1: the fraction drawn when `type` is Filled.
    float fillAmount = 1.0f;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    /// 2 top, 3 left. The fill grows from that side.
    int fillOrigin = 0;
    /// Radial fills sweep clockwise (as seen on screen) when true.
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle (centred) for Simple and Filled.
    bool preserveAspect = false;
    /// Nine-slice borders for Sliced, in sprite pixels.
    SliceBorder border;
    /// Sprite pixels per canvas unit for the borders: 2 draws the borders half as wide.
    float pixelsPerUnitMultiplier = 1.0f;
    /// Sliced images draw their centre piece unless this is false (frames only).
    bool fillCenter = true;

    void Draw(UIDrawContext& context, const UIElement& element) override;

    /// The screen rectangles (and sprite rectangles) a Filled image would draw for `rect`, for
    /// tests and for custom drawing. Radial fills come out as thin cells of a grid.
    struct Piece {
        Rect destination;
        IntRect source;
    };
    std::vector<Piece> FilledPieces(const Rect& rect) const;

private:
    Rect AspectRect(const Rect& rect) const;
    void DrawPiece(UIDrawContext& context, const Rect& destination, const IntRect& source, Color tint) const;
    void DrawSliced(UIDrawContext& context, const UIElement& element, const Rect& rect, Color tint) const;
};

}  // namespace engine
