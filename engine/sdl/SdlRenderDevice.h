#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// The render device over an SDL_Renderer: textures with alpha blending, nearest-neighbour
/// scaling, colour and alpha tints, flips, rotation, clip rectangles and target textures.
/// Textures are stored as ARGB8888, the screen's own layout.
class SdlRenderDevice : public RenderDevice {
public:
    /// A renderer for a window: accelerated when available (unless `SDL_RENDER_DRIVER` names
    /// another driver, e.g. "software"), software otherwise. nullptr with `error` set on failure.
    static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window, bool vsync,
                                                            std::string& error);
    /// A software renderer drawing into an offscreen surface of `width` x `height` pixels, for
    /// runs without a window; ReadPixels still works.
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height, std::string& error);
    /// Use the Create functions; the tag keeps construction inside them. Takes ownership.
    struct CreateTag {
        explicit CreateTag() = default;
    };
    SdlRenderDevice(CreateTag, SDL_Renderer* renderer, SDL_Surface* target);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CreateTarget(int width, int height) override;
    void SetTarget(TextureId target) override;
    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    void Draw(const DrawQuad& quad) override;
    void FillRect(const Rect& destination, Color color) override;
    void SetClip(std::optional<IntRect> clip) override;
    void Present() override;
    /// What has been drawn since the last Present, fully opaque, in Image byte order.
    Image ReadPixels() override;

    /// The SDL renderer's name ("software", "opengl"...).
    std::string DriverName() const;
    SDL_Renderer* NativeRenderer() const { return renderer_; }

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    /// Creates an empty texture in the texture format with `access` (an SDL_TextureAccess).
    TextureId AddTexture(int access, int width, int height);
    /// Blends a translucent rectangle straight into the software renderer's screen surface, as
    /// SDL would but several times faster (dimming shades cover the whole screen). False if this
    /// renderer is not drawing to such a surface.
    bool BlendFillInSoftware(const SDL_FRect& area, Color color, uint8_t alpha);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;  // owned; only for the offscreen renderer
    std::unordered_map<TextureId, TextureEntry> textures_;
    TextureId nextTexture_ = 1;
    TextureId drawTarget_ = 0;  // 0: the screen
    bool software_ = false;     // SDL's software renderer
};

}  // namespace engine
