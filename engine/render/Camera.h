#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderSystem;

/// An orthographic 2D camera looking at its object's world position. It registers itself with
/// the current runtime's RenderSystem when constructed. Screen coordinates are window pixels
/// (origin top-left, y down, the size in `Screen`); world coordinates are units with y up.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The art's resolution: sprite and tile pixels per world unit.
    static constexpr float kArtPixelsPerUnit = 16.0f;

    /// Half the visible height in world units (5 shows ten tiles from top to bottom).
    float orthographicSize = 5.0f;
    /// What the world pass clears to before drawing.
    Color backgroundColor = Color::FromBytes(25, 30, 40);
    /// Rounds the screen size of one sprite pixel (at 16 pixels per unit) to a whole number of
    /// screen pixels, so that every texel is equally large; the visible height then differs
    /// slightly from 2 * orthographicSize. Off by default.
    bool integerScale = false;

    /// The first active and enabled camera tagged "MainCamera", else the first active and
    /// enabled camera, in creation order; nullptr when there is none (or no runtime).
    static Camera* Main();

    /// Screen pixels per world unit on a surface `screenHeight` pixels high.
    float PixelsPerUnitFor(int screenHeight) const;
    /// The view on the current screen (Screen::width/height).
    CameraView View() const;
    /// The view on a drawing surface of the given size in pixels.
    CameraView ViewFor(int screenWidth, int screenHeight) const;

    /// A world point to screen pixels (z is ignored).
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// A screen point in pixels (origin top-left) to world units, at depth 0.
    Vec2 ScreenToWorldPoint(Vec2 screenPixels) const;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
