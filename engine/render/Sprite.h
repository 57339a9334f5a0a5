#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// A picture cut from a texture: usually a region of a SpriteAtlas page. Sprites are owned by
/// their atlas; renderers hold plain pointers to them, valid as long as the atlas lives.
struct Sprite {
    std::string name;
    /// The texture to draw from; 0 until the atlas page is uploaded to a render device.
    TextureId texture = 0;
    /// The atlas page holding the pixels, or -1 for a sprite over a texture of its own.
    int page = -1;
    /// The sprite's pixels in the texture, origin top-left.
    IntRect rect;
    /// The point that sits on the object's position, 0-1 from the lower-left corner.
    Vec2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit (one 16-px tile is one unit).
    float pixelsPerUnit = 16.0f;
    /// 9-slice borders in texture pixels, for interface panels drawn at any size; 0 = none.
    int borderLeft = 0;
    int borderTop = 0;
    int borderRight = 0;
    int borderBottom = 0;

    bool IsSliced() const { return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0; }

    /// Width and height in world units at scale 1.
    Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
