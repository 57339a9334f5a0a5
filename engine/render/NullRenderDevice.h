#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

/// A render device without a screen, for tests and headless runs: it records every call in
/// order, keeps a copy of each texture's image, and (when asked) also paints into an image in
/// memory so that ReadPixels gives a real frame.
class NullRenderDevice : public RenderDevice {
public:
    /// One recorded call.
    struct Call {
        enum class Type { Clear, Draw, FillRect, SetClip, SetTarget, Present };
        Type type;
        DrawQuad quad;                // Draw
        Rect rect;                    // FillRect
        Color color;                  // Clear, FillRect
        std::optional<IntRect> clip;  // SetClip
        TextureId target = 0;         // SetTarget
    };

    NullRenderDevice(int width = 1280, int height = 720) : width_(width), height_(height) {}

    /// Changes the surface size (a resized window).
    void SetSize(int width, int height);
    /// When on, Clear, FillRect and Draw also paint the frame image that ReadPixels returns
    /// (nearest-neighbour sampling, alpha blending, tints, flips; rotation is ignored), or the
    /// image of the target texture while one is set. Off by default, since recording alone is
    /// all most tests need.
    void SetRasterize(bool on) { rasterize_ = on; }

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CreateTarget(int width, int height) override;
    void SetTarget(TextureId target) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(Color color) override;
    void Draw(const DrawQuad& quad) override;
    void FillRect(const Rect& destination, Color color) override;
    void SetClip(std::optional<IntRect> clip) override;
    void Present() override;
    /// The painted frame when rasterizing, else an empty image.
    Image ReadPixels() override;

    /// Every call since construction or ForgetCalls, in order.
    const std::vector<Call>& Calls() const { return calls_; }
    /// The quads drawn since the last Clear, in order.
    std::vector<DrawQuad> FrameQuads() const;
    void ForgetCalls() { calls_.clear(); }
    int PresentCount() const { return presents_; }
    /// The image of a live texture, or nullptr.
    const Image* TextureImage(TextureId texture) const;
    size_t LiveTextureCount() const { return textures_.size(); }
    std::optional<IntRect> CurrentClip() const { return clip_; }
    TextureId CurrentTarget() const { return target_; }

private:
    /// The image being painted: the target texture's, else the frame.
    Image& Canvas();
    void Paint(Image& canvas, int x, int y, Color c, bool blend);
    bool InClip(const Image& canvas, int x, int y) const;

    int width_;
    int height_;
    bool rasterize_ = false;
    std::vector<Call> calls_;
    std::map<TextureId, Image> textures_;
    TextureId nextTexture_ = 1;
    std::optional<IntRect> clip_;
    TextureId target_ = 0;
    int presents_ = 0;
    Image frame_;
};

}  // namespace engine
