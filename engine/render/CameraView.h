#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
struct Sprite;

/// What one camera sees on a drawing surface this frame: the conversions between world space
/// (units, y up) and screen space (pixels, origin top-left, y down). The centre is already
/// snapped to whole screen pixels, so that still sprites do not shimmer while the camera moves.
class CameraView {
public:
    CameraView() = default;
    /// `center` in world units, `pixelsPerUnit` screen pixels per world unit, screen size in pixels.
    CameraView(Vec2 center, float pixelsPerUnit, int screenWidth, int screenHeight,
               const Camera* camera = nullptr);

    Vec2 Center() const { return center_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    /// The camera this view was made from, or nullptr for a view built by hand.
    const Camera* GetCamera() const { return camera_; }

    /// A world point (units) to screen pixels.
    Vec2 WorldToScreen(Vec2 world) const;
    /// A screen point (pixels) to world units.
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The visible world area (x, y is the lower-left corner), for culling.
    Rect WorldBounds() const;
    /// True if a world rectangle (lower-left origin) overlaps the visible area.
    bool Overlaps(const Rect& worldRect) const;
    /// A world rectangle (lower-left origin) as a screen rectangle (top-left origin), with its
    /// edges rounded to whole pixels so that neighbouring tiles meet without gaps. A rectangle of
    /// any positive size covers at least one pixel each way.
    Rect ToScreenRect(const Rect& worldRect) const;

    /// The quad that draws `sprite` with its pivot at `position` (world units), scaled
    /// (a negative scale mirrors), rotated counter-clockwise in degrees about the pivot, tinted.
    /// Flipping mirrors about the pivot.
    DrawQuad SpriteQuad(const Sprite& sprite, Vec2 position, Vec2 scale = {1.0f, 1.0f},
                        float rotationDegrees = 0.0f, Color tint = Color::White(), bool flipX = false,
                        bool flipY = false) const;

private:
    Vec2 center_{};
    float pixelsPerUnit_ = 16.0f;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    const Camera* camera_ = nullptr;
};

}  // namespace engine
