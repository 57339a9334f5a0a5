#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// Identifies a texture created by a render device; 0 is "no texture".
using TextureId = uint32_t;

/// How a textured quad is drawn.
struct DrawQuad {
    TextureId texture = 0;
    IntRect source;                // pixels in the texture, origin top-left
    Rect destination;              // pixels on the screen, origin top-left, y down
    float rotationDegrees = 0.0f;  // clockwise on screen, about the destination's centre
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();  // multiplies the texture; alpha fades it
    /// False copies the texels over what is below, alpha ignored: faster than blending, for
    /// opaque pictures such as a fully drawn target (see RenderDevice::CreateTarget).
    bool blend = true;
};

/// The drawing surface. Everything is drawn in screen pixels with nearest-neighbour sampling
/// and alpha blending, in call order (later on top). Drawing goes to the screen, or to a target
/// texture while one is set. Implemented by the SDL renderer and by the null device of tests,
/// which records the calls.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Creates a texture from an RGBA image; the device owns it until DestroyTexture.
    virtual TextureId CreateTexture(const Image& image) = 0;
    /// Replaces the pixels of a texture of the same size (glyph caches, dynamic text).
    virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Creates a texture of `width` x `height` pixels that drawing can be sent to (SetTarget)
    /// and that is then drawn like any other, in the screen's pixel format. Its pixels are
    /// undefined until it is cleared. 0 (nothing created) if the device cannot draw into textures.
    virtual TextureId CreateTarget(int width, int height) = 0;
    /// Sends the following Clear, Draw and FillRect calls into a texture made by CreateTarget;
    /// 0 returns to the screen. Changing the target removes the clip.
    virtual void SetTarget(TextureId target) = 0;

    /// The screen's size in pixels (whatever the target).
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawQuad& quad) = 0;
    virtual void FillRect(const Rect& destination, Color color) = 0;
    /// Limits drawing to a rectangle of the screen (scroll views); nullopt removes the limit.
    virtual void SetClip(std::optional<IntRect> clip) = 0;
    /// Shows the frame.
    virtual void Present() = 0;
    /// Reads back what has been drawn this frame (screenshots). Empty image if unsupported.
    virtual Image ReadPixels() = 0;
};

}  // namespace engine
