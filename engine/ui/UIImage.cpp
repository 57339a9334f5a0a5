/*
 * Turns an image's settings into tinted quads, or into plain filled rectangles when there is no
 * sprite. Draw picks the path by type: one piece for Simple, a three by three grid for Sliced, and
 * the list from FilledPieces for Filled. All three end in DrawPiece, which drops empty pieces, so
 * the code before it may produce zero-sized ones. Destinations are window pixels with y down,
 * while sources are whole pixels inside the sprite's rectangle.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int kMaxRadialCells = 48;

// Clockwise (or counter-clockwise) angle in [0, 2pi) from the origin's direction to (dx, dy),
// with y up.
float SweepAngle(float dx, float dy, int origin, bool clockwise) {
    // Indexed by fillOrigin: bottom, right, top, left. The clamp below keeps other values inside
    // the table.
    static constexpr float kOriginAngles[4] = {-math::kPi / 2, 0.0f, math::kPi / 2, math::kPi};
    float start = kOriginAngles[std::clamp(origin, 0, 3)];
    float angle = std::atan2(dy, dx);
    // From the top origin, a point due right gives pi/2 - 0, a quarter turn clockwise.
    // Counter-clockwise it gives -pi/2, which the wrap below turns into three quarters of a turn.
    float a = clockwise ? start - angle : angle - start;
    a = std::fmod(a, 2.0f * math::kPi);
    if (a < 0.0f) a += 2.0f * math::kPi;
    return a;
}

}  // namespace

// Fits the sprite's proportions into the rectangle and centres the result. A 200x100 sprite in a
// 100x100 rectangle has aspect 2 against 1, so it keeps the full width, gets height 50 and moves
// down by 25. Without a sprite, or with an empty side, the rectangle comes back unchanged, which
// also avoids dividing by zero.
Rect UIImage::AspectRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 ||
        rect.width <= 0 || rect.height <= 0)
        return rect;
    float spriteAspect = static_cast<float>(sprite->rect.width) / static_cast<float>(sprite->rect.height);
    float rectAspect = rect.width / rect.height;
    if (spriteAspect > rectAspect) {
        float h = rect.width / spriteAspect;
        return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
    }
    float w = rect.height * spriteAspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
}

std::vector<UIImage::Piece> UIImage::FilledPieces(const Rect& rect) const {
    std::vector<Piece> pieces;
    float f = math::Clamp01(fillAmount);
    IntRect src = sprite ? sprite->rect : IntRect{};
    if (f <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return pieces;
    // A full image is a single piece for every method, so a complete pie skips the grid and its
    // stepped edges.
    if (f >= 1.0f) {
        pieces.push_back({rect, src});
        return pieces;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // At least one source column: a bar drawn from a one-pixel-wide sprite would
            // otherwise vanish below half full.
            int sw = std::max(1, static_cast<int>(std::lround(src.width * f)));
            // The destination keeps the exact fraction while the source is rounded to whole
            // columns: at 0.3, a rectangle 100 wide gives 30 and a sprite 8 wide gives 2 columns.
            // Filling from the right, the piece then starts at 70 and at source column 6, so both
            // keep their right ends.
            if (fillOrigin == 1) {
                pieces.push_back({{rect.x + rect.width * (1 - f), rect.y, rect.width * f, rect.height},
                                  {src.x + src.width - sw, src.y, sw, src.height}});
            } else {
                pieces.push_back(
                    {{rect.x, rect.y, rect.width * f, rect.height}, {src.x, src.y, sw, src.height}});
            }
            break;
        }
        case FillMethod::Vertical: {
            int sh = std::max(1, static_cast<int>(std::lround(src.height * f)));
            if (fillOrigin == 1) {  // from the top: screen y grows downwards
                pieces.push_back(
                    {{rect.x, rect.y, rect.width, rect.height * f}, {src.x, src.y, src.width, sh}});
            } else {
                // Filling from the bottom moves the top edge down: at 0.25, a height of 80 skips
                // 60 and draws the last 20.
                pieces.push_back({{rect.x, rect.y + rect.height * (1 - f), rect.width, rect.height * f},
                                  {src.x, src.y + src.height - sh, src.width, sh}});
            }
            break;
        }
        case FillMethod::Radial360: {
            // A pie approximated by a grid of cells, merged into vertical runs per column. A
            // textured image uses one cell per sprite pixel (at most kMaxRadialCells), so every
            // run maps to whole texture pixels.
            int columns = sprite ? std::min(src.width, kMaxRadialCells)
                                 : std::clamp(static_cast<int>(rect.width / 2), 4, kMaxRadialCells);
            int rows = sprite ? std::min(src.height, kMaxRadialCells)
                              : std::clamp(static_cast<int>(rect.height / 2), 4, kMaxRadialCells);
            if (columns <= 0 || rows <= 0) break;
            float limit = f * 2.0f * math::kPi;
            auto inside = [&](int c, int r) {
                // A cell counts as inside when its centre does. Offsets are fractions of the
                // rectangle, with column 0 of 4 at -0.375, so in a rectangle that is not square
                // the pie stretches with it.
                float dx = (c + 0.5f) / columns - 0.5f;
                float dy = 0.5f - (r + 0.5f) / rows;  // rows count downwards; the pie's y is up
                return SweepAngle(dx, dy, fillOrigin, fillClockwise) <= limit;
            };
            // Both helpers compute an edge from its index, so neighbouring cells share exactly the
            // same edge and leave no gap. Integer division spreads the remainder: with 100 source
            // pixels over 48 columns, column 0 covers 0 to 2 and column 11 covers 22 to 25.
            auto edge = [](float start, float length, int i, int n) { return start + length * i / n; };
            auto srcEdge = [](int start, int length, int i, int n) { return start + length * i / n; };
            for (int c = 0; c < columns; ++c) {
                // A column may yield two runs, when the unfilled wedge lies between filled cells.
                // Row r is known to be inside when a run starts, so end moves past it and the loop
                // advances.
                for (int r = 0; r < rows;) {
                    if (!inside(c, r)) {
                        ++r;
                        continue;
                    }
                    int end = r;
                    while (end < rows && inside(c, end)) ++end;
                    float x0 = edge(rect.x, rect.width, c, columns),
                          x1 = edge(rect.x, rect.width, c + 1, columns);
                    float y0 = edge(rect.y, rect.height, r, rows), y1 = edge(rect.y, rect.height, end, rows);
                    int sx0 = srcEdge(src.x, src.width, c, columns),
                        sx1 = srcEdge(src.x, src.width, c + 1, columns);
                    int sy0 = srcEdge(src.y, src.height, r, rows),
                        sy1 = srcEdge(src.y, src.height, end, rows);
                    pieces.push_back({{x0, y0, x1 - x0, y1 - y0}, {sx0, sy0, sx1 - sx0, sy1 - sy0}});
                    r = end;
                }
            }
            break;
        }
    }
    return pieces;
}

void UIImage::DrawPiece(UIDrawContext& context, const Rect& destination, const IntRect& source,
                        Color tint) const {
    if (destination.width <= 0.0f || destination.height <= 0.0f) return;
    if (!sprite) {
        context.device.FillRect(destination, tint);
        return;
    }
    if (source.width <= 0 || source.height <= 0) return;
    DrawQuad quad;
    quad.texture = sprite->texture;
    quad.source = source;
    quad.destination = destination;
    quad.tint = tint;
    context.device.Draw(quad);
}

void UIImage::DrawSliced(UIDrawContext& context, const UIElement& element, const Rect& rect,
                         Color tint) const {
    // Borders set on the image win; otherwise the sprite's own 9-slice borders apply.
    SliceBorder border = this->border;
    bool ownBorder = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
    if (!ownBorder && sprite) {
        // The values follow the member order of SliceBorder: left, bottom, right, top.
        border = {static_cast<float>(sprite->borderLeft), static_cast<float>(sprite->borderBottom),
                  static_cast<float>(sprite->borderRight), static_cast<float>(sprite->borderTop)};
    }
    float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    // Converts border pixels to window pixels: a border of 8 at scale 1.5 with multiplier 2 is
    // drawn 6 wide. The absolute value keeps thickness positive under a mirrored scale.
    float sx = std::abs(element.pixelScale.x) / multiplier;
    float sy = std::abs(element.pixelScale.y) / multiplier;
    float left = border.left * sx, right = border.right * sx;
    float top = border.top * sy, bottom = border.bottom * sy;
    // Borders wider than the rectangle shrink together, as the rectangle cannot hold them.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column vanishes.
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.height && top + bottom > 0.0f) {
        float k = rect.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    IntRect src = sprite ? sprite->rect : IntRect{};
    // The source borders stay unscaled even when the drawn ones shrink, so a whole corner is
    // squeezed rather than cropped.
    int srcLeft = static_cast<int>(border.left), srcRight = static_cast<int>(border.right);
    int srcTop = static_cast<int>(border.top), srcBottom = static_cast<int>(border.bottom);
    // Whole-pixel edges, so the nine pieces meet without seams.
    float xs[4] = {std::round(rect.x), std::round(rect.x + left), std::round(rect.x + rect.width - right),
                   std::round(rect.x + rect.width)};
    float ys[4] = {std::round(rect.y), std::round(rect.y + top), std::round(rect.y + rect.height - bottom),
                   std::round(rect.y + rect.height)};
    // If the borders exceed the sprite's size, the middle source width or height turns negative
    // and DrawPiece skips those pieces.
    int sxs[4] = {src.x, src.x + srcLeft, src.x + src.width - srcRight, src.x + src.width};
    int sys[4] = {src.y, src.y + srcTop, src.y + src.height - srcBottom, src.y + src.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            IntRect s{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            DrawPiece(context, dst, s, tint);
        }
    }
}

void UIImage::Draw(UIDrawContext& context, const UIElement& element) {
    Color tint = DrawColor(element);
    if (tint.a <= 0.0f) return;
    const Rect& rect = element.screenRect;
    switch (type) {
        case ImageType::Simple:
            DrawPiece(context, AspectRect(rect), sprite ? sprite->rect : IntRect{}, tint);
            break;
        case ImageType::Sliced:
            if (!sprite) {
                // Without a sprite there are no corners to preserve, so borders and fillCenter
                // play no part.
                DrawPiece(context, rect, {}, tint);
            } else {
                DrawSliced(context, element, rect, tint);
            }
            break;
        case ImageType::Filled:
            for (const Piece& piece : FilledPieces(AspectRect(rect)))
                DrawPiece(context, piece.destination, piece.source, tint);
            break;
    }
}

}  // namespace engine
