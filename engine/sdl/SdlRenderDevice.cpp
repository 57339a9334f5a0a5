#include "engine/sdl/SdlRenderDevice.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f));
}

// Pixel art must stay crisp: every texture samples its nearest texel.
void UseNearestSampling() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

// Textures are kept in the screen's own layout (the offscreen surface is made in it, and the
// accelerated renderers take it natively): the software renderer then blends with its fast
// same-format blitters instead of converting every pixel of every copy.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Image bytes (R, G, B, A) as texture pixels: on a little-endian machine an ARGB8888 pixel is
// stored B, G, R, A, so only red and blue change places (a loop the compiler vectorizes).
void ToTextureFormat(const uint8_t* rgba, size_t count, Uint32* out) {
    if constexpr (std::endian::native == std::endian::little) {
        for (size_t i = 0; i < count; ++i) {
            Uint32 v;
            std::memcpy(&v, rgba + 4 * i, sizeof v);
            out[i] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
        }
    } else {
        SDL_ConvertPixels(static_cast<int>(count), 1, SDL_PIXELFORMAT_RGBA32, rgba,
                          static_cast<int>(count) * 4, kTextureFormat, out, static_cast<int>(count) * 4);
    }
}

// Sends an image to a texture of its size a band of rows at a time, through a buffer small
// enough to stay in the processor's cache (and on the heap, so it costs no fresh pages): an
// atlas page is megabytes, and a whole-page copy would touch as many again.
void UploadPixels(SDL_Texture* texture, const Image& image) {
    constexpr size_t kBandBytes = 64 * 1024;
    const int bandRows = std::max(1, static_cast<int>(kBandBytes / (static_cast<size_t>(image.width) * 4)));
    std::vector<Uint32> band(static_cast<size_t>(bandRows) * image.width);
    for (int y = 0; y < image.height; y += bandRows) {
        const int rows = std::min(bandRows, image.height - y);
        ToTextureFormat(image.At(0, y), static_cast<size_t>(rows) * image.width, band.data());
        const SDL_Rect area{0, y, image.width, rows};
        SDL_UpdateTexture(texture, &area, band.data(), image.width * 4);
    }
}

// n / 255 exactly for n up to 255 * 255.
inline unsigned DivideBy255(unsigned n) {
    return (n + 1 + (n >> 8)) >> 8;
}

/// Shades `pixels` 4-byte pixels in place: each byte b becomes inverse * b / 255 + add[its
/// channel]. Four pixels at a time where SSE2 is there (every x86-64).
void ShadeRow(uint8_t* pixels, int count, uint16_t inverse, const uint8_t add[4]) {
    int done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i addend =
        _mm_set1_epi32(static_cast<int>(add[0] | add[1] << 8 | add[2] << 16 | add[3] << 24));
    auto shade = [&](__m128i half) {
        __m128i n = _mm_mullo_epi16(half, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, one), _mm_srli_epi16(n, 8)), 8);
    };
    for (; done + 4 <= count; done += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(pixels + done * 4);
        __m128i four = _mm_loadu_si128(at);
        __m128i low = shade(_mm_unpacklo_epi8(four, zero));
        __m128i high = shade(_mm_unpackhi_epi8(four, zero));
        _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(low, high), addend));
    }
#endif
    for (int i = done * 4; i < count * 4; ++i) {
        pixels[i] = static_cast<uint8_t>(DivideBy255(inverse * pixels[i]) + add[i & 3]);
    }
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(CreateTag, SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    software_ = DriverName() == "software";
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window, bool vsync,
                                                                  std::string& error) {
    UseNearestSampling();
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool softwareAsked = driver && SDL_strcasecmp(driver, "software") == 0;
    Uint32 flags = softwareAsked ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer && !softwareAsked) {
        Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(CreateTag{}, renderer, nullptr);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height, std::string& error) {
    UseNearestSampling();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kTextureFormat);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(CreateTag{}, renderer, surface);
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

TextureId SdlRenderDevice::CreateTexture(const Image& image) {
    if (image.Empty()) {
        Log::Error("Cannot create a texture from an empty image");
        return 0;
    }
    TextureId id = AddTexture(SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (id != 0) UploadPixels(textures_[id].texture, image);
    return id;
}

TextureId SdlRenderDevice::AddTexture(int access, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kTextureFormat, access, width, height);
    if (!texture) {
        Log::Error("Cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    TextureId id = nextTexture_++;
    textures_[id] = {texture, width, height};
    return id;
}

TextureId SdlRenderDevice::CreateTarget(int width, int height) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer_)) return 0;
    return AddTexture(SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlRenderDevice::SetTarget(TextureId target) {
    auto it = textures_.find(target);
    SDL_Texture* texture = it == textures_.end() ? nullptr : it->second.texture;
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        Log::Error("Cannot draw into texture {}: {}", target, SDL_GetError());
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    drawTarget_ = texture ? target : 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::UpdateTexture(TextureId texture, const Image& image) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        Log::Error("UpdateTexture on unknown texture {}", texture);
        return;
    }
    if (it->second.width != image.width || it->second.height != image.height) {
        Log::Error("UpdateTexture with a {}x{} image on a {}x{} texture", image.width, image.height,
                   it->second.width, it->second.height);
        return;
    }
    UploadPixels(it->second.texture, image);
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    if (texture == drawTarget_) SetTarget(0);
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

int SdlRenderDevice::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderDevice::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::Draw(const DrawQuad& quad) {
    auto it = textures_.find(quad.texture);
    if (it == textures_.end()) return;
    SDL_Texture* texture = it->second.texture;
    SDL_SetTextureColorMod(texture, ToByte(quad.tint.r), ToByte(quad.tint.g), ToByte(quad.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(quad.tint.a));
    SDL_SetTextureBlendMode(texture, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Rect source{quad.source.x, quad.source.y, quad.source.width, quad.source.height};
    SDL_FRect destination{quad.destination.x, quad.destination.y, quad.destination.width,
                          quad.destination.height};
    int flip = SDL_FLIP_NONE;
    if (quad.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (quad.flipY) flip |= SDL_FLIP_VERTICAL;
    if (quad.rotationDegrees == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &source, &destination);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &source, &destination, quad.rotationDegrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderDevice::FillRect(const Rect& r, Color color) {
    Uint8 alpha = ToByte(color.a);
    if (alpha == 0) return;
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    SDL_FRect rect{r.x, r.y, r.width, r.height};
    if (alpha < 255 && BlendFillInSoftware(rect, color, alpha)) return;
    // An opaque rectangle is the same copied as blended, and copying is far cheaper in software.
    if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderDevice::BlendFillInSoftware(const SDL_FRect& area, Color color, Uint8 alpha) {
    if (!software_ || drawTarget_ != 0) return false;
    SDL_Surface* surface = target_;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!surface || (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                     surface->format->format != SDL_PIXELFORMAT_RGB888)) {
        return false;
    }
    // The rectangle as SDL's software renderer takes it (truncated, at least one pixel), within
    // the clip and the surface.
    SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
                  std::max(static_cast<int>(area.h), 1)};
    SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &bounds);
    SDL_Rect surfaceRect{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&bounds, &surfaceRect, &bounds) || !SDL_IntersectRect(&rect, &bounds, &rect))
        return true;

    SDL_RenderFlush(renderer_);  // everything queued before this rectangle is drawn under it
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // SDL's own blend of a filled rectangle: (255 - a) * dst / 255 + a * src / 255 per channel.
    const uint8_t premultiplied[4] = {static_cast<uint8_t>(alpha * ToByte(color.b) / 255),
                                      static_cast<uint8_t>(alpha * ToByte(color.g) / 255),
                                      static_cast<uint8_t>(alpha * ToByte(color.r) / 255), alpha};
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        uint8_t* row =
            static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch + rect.x * 4;
        ShadeRow(row, rect.w, static_cast<uint16_t>(255 - alpha), premultiplied);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

void SdlRenderDevice::SetClip(std::optional<IntRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL reads an empty rectangle as "no clip"; a clip of nothing must hide everything.
    SDL_Rect rect{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

Image SdlRenderDevice::ReadPixels() {
    int w = Width();
    int h = Height();
    if (w <= 0 || h <= 0) return {};
    Image image(w, h);
    // RGBA32 is ABGR8888 on little-endian machines: the bytes R, G, B, A of Image.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0) {
        Log::Error("Cannot read back the frame: {}", SDL_GetError());
        return {};
    }
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

std::string SdlRenderDevice::DriverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

}  // namespace engine
