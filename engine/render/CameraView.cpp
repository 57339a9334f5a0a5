#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

float RoundPixel(float v) {
    return std::floor(v + 0.5f);
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * math::kPi / 180.0f;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

CameraView::CameraView(Vec2 center, float pixelsPerUnit, int screenWidth, int screenHeight,
                       const Camera* camera)
    : center_(center),
      pixelsPerUnit_(pixelsPerUnit),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      camera_(camera) {}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    return {(world.x - center_.x) * pixelsPerUnit_ + screenWidth_ * 0.5f,
            screenHeight_ * 0.5f - (world.y - center_.y) * pixelsPerUnit_};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    return {(screen.x - screenWidth_ * 0.5f) / pixelsPerUnit_ + center_.x,
            (screenHeight_ * 0.5f - screen.y) / pixelsPerUnit_ + center_.y};
}

Rect CameraView::WorldBounds() const {
    float w = screenWidth_ / pixelsPerUnit_;
    float h = screenHeight_ / pixelsPerUnit_;
    return {center_.x - w * 0.5f, center_.y - h * 0.5f, w, h};
}

bool CameraView::Overlaps(const Rect& r) const {
    Rect b = WorldBounds();
    return r.x < b.x + b.width && r.x + r.width > b.x && r.y < b.y + b.height && r.y + r.height > b.y;
}

Rect CameraView::ToScreenRect(const Rect& r) const {
    Vec2 topLeft = WorldToScreen({r.x, r.y + r.height});
    Vec2 bottomRight = WorldToScreen({r.x + r.width, r.y});
    float left = RoundPixel(topLeft.x);
    float top = RoundPixel(topLeft.y);
    // Something smaller than a pixel still covers one, rather than blinking in and out as it
    // moves (dust and snow are a pixel or two at the art's size).
    float width =
        r.width > 0.0f ? std::max(1.0f, RoundPixel(bottomRight.x) - left) : RoundPixel(bottomRight.x) - left;
    float height =
        r.height > 0.0f ? std::max(1.0f, RoundPixel(bottomRight.y) - top) : RoundPixel(bottomRight.y) - top;
    return {left, top, width, height};
}

DrawQuad CameraView::SpriteQuad(const Sprite& sprite, Vec2 position, Vec2 scale, float rotationDegrees,
                                Color tint, bool flipX, bool flipY) const {
    bool fx = flipX != (scale.x < 0.0f);
    bool fy = flipY != (scale.y < 0.0f);
    Vec2 size = sprite.WorldSize();
    size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    // Mirroring happens about the pivot, so the mirrored pivot sits on the position.
    Vec2 pivot{fx ? 1.0f - sprite.pivot.x : sprite.pivot.x, fy ? 1.0f - sprite.pivot.y : sprite.pivot.y};
    Vec2 lowerLeft{position.x - pivot.x * size.x, position.y - pivot.y * size.y};

    DrawQuad quad;
    quad.texture = sprite.texture;
    quad.source = sprite.rect;
    quad.flipX = fx;
    quad.flipY = fy;
    quad.tint = tint;
    if (rotationDegrees == 0.0f) {
        quad.destination = ToScreenRect({lowerLeft.x, lowerLeft.y, size.x, size.y});
        return quad;
    }
    // The device rotates about the quad's centre: move the centre around the pivot first.
    Vec2 centre = lowerLeft + size * 0.5f;
    centre = position + Rotate(centre - position, rotationDegrees);
    quad.destination = ToScreenRect({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y});
    quad.rotationDegrees = -rotationDegrees;  // counter-clockwise in the world is clockwise on screen
    return quad;
}

}  // namespace engine
