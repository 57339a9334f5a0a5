/*
 * Drawing, clip, target and present calls are added to a list first, and with rasterizing on,
 * Clear, Draw and FillRect then paint in software. Canvas picks the image to paint, and Draw and
 * FillRect send their pixels through Paint, which applies the clip and the blending. Id 0 stands
 * for no texture and, as a target, for the frame. The frame has no pixels until a Clear with
 * rasterizing on and no target set, so earlier draws to it are recorded but leave no mark.
 */
#include "engine/render/NullRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void NullRenderDevice::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Dropping the frame leaves an empty canvas, which Draw and FillRect skip, until the next
    // Clear allocates one of the new size.
    frame_ = Image();
}

TextureId NullRenderDevice::CreateTexture(const Image& image) {
    // Ids count up from 1 and are not handed out again after a destroy, so a stale id is not found
    // instead of naming a newer texture.
    TextureId id = nextTexture_++;
    textures_.emplace(id, image);
    return id;
}

void NullRenderDevice::UpdateTexture(TextureId texture, const Image& image) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        Log::Error("UpdateTexture on unknown texture {}", texture);
        return;
    }
    // A texture keeps the size it was created with; on a mismatch the old image stays.
    if (it->second.width != image.width || it->second.height != image.height) {
        Log::Error("UpdateTexture with a {}x{} image on a {}x{} texture", image.width, image.height,
                   it->second.width, it->second.height);
        return;
    }
    it->second = image;
}

void NullRenderDevice::DestroyTexture(TextureId texture) {
    textures_.erase(texture);
    // Without this, Canvas would look up an erased id and `at` would throw.
    if (texture == target_) target_ = 0;
}

TextureId NullRenderDevice::CreateTarget(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return CreateTexture(Image(width, height));
}

void NullRenderDevice::SetTarget(TextureId target) {
    // The id is recorded as requested, even when it is unknown and painting falls back to the
    // frame.
    calls_.push_back({Call::Type::SetTarget, {}, {}, {}, {}, target});
    target_ = textures_.count(target) ? target : 0;
    // A clip does not survive a change of target, so callers must set it after SetTarget. This
    // reset adds no SetClip call to the record.
    clip_.reset();
}

Image& NullRenderDevice::Canvas() {
    if (target_ != 0) return textures_.at(target_);
    return frame_;
}

void NullRenderDevice::Clear(Color color) {
    calls_.push_back({Call::Type::Clear, {}, {}, color, {}});
    if (!rasterize_) return;
    // Only the frame is resized here; a target texture keeps its own size.
    if (target_ == 0 && (frame_.width != width_ || frame_.height != height_)) frame_ = Image(width_, height_);
    Image& canvas = Canvas();
    // Clear ignores the clip, as SDL's does.
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) canvas.SetPixel(x, y, {color.r, color.g, color.b, 1.0f});
    }
}

bool NullRenderDevice::InClip(const Image& canvas, int x, int y) const {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return false;
    if (!clip_) return true;
    // The right and bottom edges are exclusive: x = 10 with width 5 lets columns 10 to 14 through,
    // and a zero width lets none through.
    return x >= clip_->x && y >= clip_->y && x < clip_->x + clip_->width && y < clip_->y + clip_->height;
}

void NullRenderDevice::Paint(Image& canvas, int x, int y, Color c, bool blend) {
    if (!InClip(canvas, x, y)) return;
    if (!blend) {
        // Without blending the source replaces the pixel whatever its alpha, and the result is
        // stored opaque.
        canvas.SetPixel(x, y, {c.r, c.g, c.b, 1.0f});
        return;
    }
    if (c.a <= 0.0f) return;
    Color d = canvas.GetPixel(x, y);
    float a = math::Clamp01(c.a);
    // Blends by the source alpha: red 1 at alpha 0.25 over red 0.5 gives 0.25 + 0.375 = 0.625.
    canvas.SetPixel(x, y, {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), 1.0f});
}

void NullRenderDevice::Draw(const DrawQuad& quad) {
    calls_.push_back({Call::Type::Draw, quad, {}, {}, {}});
    if (!rasterize_) return;
    Image& canvas = Canvas();
    auto it = textures_.find(quad.texture);
    if (canvas.Empty() || it == textures_.end() || quad.source.width <= 0 || quad.source.height <= 0) return;
    const Image& tex = it->second;
    const Rect& d = quad.destination;
    if (d.width <= 0.0f || d.height <= 0.0f) return;
    // A pixel is covered when its centre lies inside the destination; it samples the texel
    // under its centre.
    int x0 = static_cast<int>(std::ceil(d.x - 0.5f));
    int x1 = static_cast<int>(std::ceil(d.x + d.width - 0.5f));
    int y0 = static_cast<int>(std::ceil(d.y - 0.5f));
    int y1 = static_cast<int>(std::ceil(d.y + d.height - 0.5f));
    for (int y = y0; y < y1; ++y) {
        float v = (y + 0.5f - d.y) / d.height;
        if (quad.flipY) v = 1.0f - v;
        // The clamp keeps the sample inside the source rectangle: a flipped or rounded v of 1.0
        // would otherwise read the row below it, which may belong to another sprite.
        int ty =
            quad.source.y + std::clamp(static_cast<int>(v * quad.source.height), 0, quad.source.height - 1);
        for (int x = x0; x < x1; ++x) {
            float u = (x + 0.5f - d.x) / d.width;
            if (quad.flipX) u = 1.0f - u;
            int tx =
                quad.source.x + std::clamp(static_cast<int>(u * quad.source.width), 0, quad.source.width - 1);
            Paint(canvas, x, y, tex.GetPixel(tx, ty) * quad.tint, quad.blend);
        }
    }
}

void NullRenderDevice::FillRect(const Rect& r, Color color) {
    calls_.push_back({Call::Type::FillRect, {}, r, color, {}});
    Image& canvas = Canvas();
    if (!rasterize_ || canvas.Empty()) return;
    int x0 = static_cast<int>(std::ceil(r.x - 0.5f));
    int x1 = static_cast<int>(std::ceil(r.x + r.width - 0.5f));
    int y0 = static_cast<int>(std::ceil(r.y - 0.5f));
    int y1 = static_cast<int>(std::ceil(r.y + r.height - 0.5f));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) Paint(canvas, x, y, color, true);
    }
}

void NullRenderDevice::SetClip(std::optional<IntRect> clip) {
    calls_.push_back({Call::Type::SetClip, {}, {}, {}, clip});
    clip_ = clip;
}

void NullRenderDevice::Present() {
    calls_.push_back({Call::Type::Present, {}, {}, {}, {}});
    ++presents_;
}

Image NullRenderDevice::ReadPixels() {
    // This is the frame even while a target texture is set; use TextureImage to see what was
    // painted into a target.
    return rasterize_ ? frame_ : Image();
}

std::vector<DrawQuad> NullRenderDevice::FrameQuads() const {
    std::vector<DrawQuad> quads;
    for (const Call& call : calls_) {
        // Any Clear restarts the list, including one made on a target texture: Draw A, Clear, Draw
        // B, Draw C returns B and C.
        if (call.type == Call::Type::Clear) quads.clear();
        if (call.type == Call::Type::Draw) quads.push_back(call.quad);
    }
    return quads;
}

// The pointer refers to the stored image, so it shows later updates and is valid until that
// texture is destroyed.
const Image* NullRenderDevice::TextureImage(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace engine
