#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Screen-space bounds of a quad, rotation included (a rotated quad fits in the circle through
// its corners).
Rect QuadBounds(const DrawQuad& quad) {
    const Rect& d = quad.destination;
    if (quad.rotationDegrees == 0.0f) return d;
    float radius = 0.5f * std::sqrt(d.width * d.width + d.height * d.height);
    Vec2 c = d.Center();
    return {c.x - radius, c.y - radius, radius * 2.0f, radius * 2.0f};
}

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

float RoundPixel(float v) {
    return std::floor(v + 0.5f);
}

/// A run of target texels along one axis and the screen pixels it covers.
struct Span {
    int texel = 0;
    int texels = 0;
    int pixel = 0;
    int pixels = 0;
};

/// Cuts the texels of one axis of the target (texel i covers screen pixels origin + i * scale
/// up to the next texel) into runs that lie within the `length` pixels of the screen: the whole
/// texels in one run, and a texel cut by an edge in a run of its own, covering only its part on
/// screen. A copy that reaches past the screen would cost SDL's software renderer a temporary
/// surface of its full size.
std::vector<Span> ScreenSpans(int origin, int scale, int texels, int length) {
    std::vector<Span> spans;
    auto start = [origin, scale](int i) { return origin + i * scale; };
    const int first = std::max(0, FloorDiv(-origin, scale));
    const int last = std::min(texels - 1, FloorDiv(length - 1 - origin, scale));
    for (int i = first; i <= last;) {
        if (start(i) < 0 || start(i + 1) > length) {
            int from = std::max(start(i), 0);
            spans.push_back({i, 1, from, std::min(start(i + 1), length) - from});
            ++i;
            continue;
        }
        int end = std::min(last, FloorDiv(length - origin, scale) - 1);  // the last whole texel
        spans.push_back({i, end - i + 1, start(i), (end - i + 1) * scale});
        i = end + 1;
    }
    return spans;
}

}  // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
    for (WorldDrawable* d : drawables_) {
        if (d) d->system_ = nullptr;
    }
    for (Camera* c : cameras_) c->system_ = nullptr;
}

SpriteAtlas& RenderSystem::Atlas() {
    if (atlas_) return *atlas_;
    if (!ownAtlas_) ownAtlas_ = std::make_unique<SpriteAtlas>();
    return *ownAtlas_;
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* c : cameras_) {
        if (c->IsActiveAndEnabled() && c->sceneObject().CompareTag("MainCamera")) return c;
    }
    for (Camera* c : cameras_) {
        if (c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

void RenderSystem::Register(WorldDrawable& drawable) {
    drawable.system_ = this;
    drawable.sequence_ = nextSequence_++;
    drawable.slot_ = drawables_.size();
    drawables_.push_back(&drawable);
}

void RenderSystem::Unregister(WorldDrawable& drawable) {
    // Leaving is O(1): unloading a scene unregisters thousands of drawables at once.
    if (drawable.slot_ < drawables_.size() && drawables_[drawable.slot_] == &drawable) {
        drawables_[drawable.slot_] = nullptr;
        ++vacantSlots_;
    }
    drawable.system_ = nullptr;
}

void RenderSystem::CompactDrawables() {
    size_t kept = 0;
    for (WorldDrawable* d : drawables_) {
        if (!d) continue;
        d->slot_ = kept;
        drawables_[kept++] = d;
    }
    drawables_.resize(kept);
    vacantSlots_ = 0;
}

void RenderSystem::Register(Camera& camera) {
    camera.system_ = this;
    cameras_.push_back(&camera);
}

void RenderSystem::Unregister(Camera& camera) {
    auto it = std::find(cameras_.begin(), cameras_.end(), &camera);
    if (it != cameras_.end()) cameras_.erase(it);
    camera.system_ = nullptr;
}

void RenderSystem::CollectVisible(const CameraView& view, std::vector<WorldDrawItem>& out) {
    out.clear();
    if (vacantSlots_ > 0) CompactDrawables();
    // Collecting may not create or destroy drawables (destruction is deferred), but index the
    // list anyway rather than hold iterators into it.
    for (size_t i = 0; i < drawables_.size(); ++i) {
        WorldDrawable* d = drawables_[i];
        if (d && d->IsActiveAndEnabled()) d->CollectDrawItems(view, out);
    }
    stats_.collected = static_cast<int>(out.size());

    const float w = static_cast<float>(view.ScreenWidth());
    const float h = static_cast<float>(view.ScreenHeight());
    auto offScreen = [w, h](const WorldDrawItem& item) {
        Rect b = QuadBounds(item.quad);
        return item.quad.tint.a <= 0.0f || b.width <= 0.0f || b.height <= 0.0f || b.x >= w || b.y >= h ||
               b.x + b.width <= 0.0f || b.y + b.height <= 0.0f;
    };
    out.erase(std::remove_if(out.begin(), out.end(), offScreen), out.end());
    stats_.culled = stats_.collected - static_cast<int>(out.size());

    std::stable_sort(out.begin(), out.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sortY > b.sortY;  // higher up the screen is further away: drawn first
    });
    stats_.drawn = static_cast<int>(out.size());
}

void RenderSystem::ReleaseTexture(const RenderDevice* device, TextureId texture) {
    if (device && texture != 0) pendingReleases_.push_back({device, texture});
}

void RenderSystem::ReleasePendingTextures(RenderDevice& device) {
    for (const PendingRelease& release : pendingReleases_) {
        if (release.device == &device) device.DestroyTexture(release.texture);
    }
    pendingReleases_.clear();
}

int RenderSystem::WholeArtScale(const CameraView& view) {
    float scale = view.PixelsPerUnit() / Camera::kArtPixelsPerUnit;
    float whole = std::round(scale);
    return whole >= 1.0f && std::fabs(scale - whole) < 1e-4f ? static_cast<int>(whole) : 0;
}

void RenderSystem::DrawWorld(RenderDevice& device) {
    Camera* camera = MainCamera();
    if (!camera) {
        stats_ = {};
        return;
    }
    drawingDevice_ = &device;
    ReleasePendingTextures(device);
    SpriteAtlas& atlas = Atlas();
    if (atlas.NeedsUpload(device)) atlas.Upload(device);
    CameraView view = camera->ViewFor(device.Width(), device.Height());
    int scale = WholeArtScale(view);
    if (!useWorldTarget || scale < 2 || !DrawThroughTarget(device, *camera, view, scale)) {
        device.Clear(camera->backgroundColor);
        DrawItems(device, view);
    }
    drawingDevice_ = nullptr;
}

void RenderSystem::DrawItems(RenderDevice& device, const CameraView& view) {
    CollectVisible(view, items_);
    for (const WorldDrawItem& item : items_) {
        if (item.quad.texture == 0) {
            device.FillRect(item.quad.destination, item.quad.tint);
        } else {
            device.Draw(item.quad);
        }
    }
}

bool RenderSystem::EnsureWorldTarget(RenderDevice& device, int width, int height) {
    if (targetDevice_ != &device) {
        worldTarget_ = 0;  // made on another device, which frees its own
        targetUnsupported_ = false;
        targetDevice_ = &device;
    }
    if (targetUnsupported_) return false;
    if (worldTarget_ != 0 && targetWidth_ == width && targetHeight_ == height) return true;
    if (worldTarget_ != 0) device.DestroyTexture(worldTarget_);
    worldTarget_ = device.CreateTarget(width, height);
    targetWidth_ = width;
    targetHeight_ = height;
    targetUnsupported_ = worldTarget_ == 0;
    return !targetUnsupported_;
}

bool RenderSystem::DrawThroughTarget(RenderDevice& device, const Camera& camera, const CameraView& screen,
                                     int scale) {
    const int screenWidth = screen.ScreenWidth();
    const int screenHeight = screen.ScreenHeight();
    // Whole texels reach past every edge wherever the camera sits between two of them; an even
    // size puts the target's centre on a texel corner.
    auto texelsFor = [scale](int pixels) {
        int texels = (pixels + scale - 1) / scale + 2;
        return texels + texels % 2;
    };
    const int width = texelsFor(screenWidth);
    const int height = texelsFor(screenHeight);
    if (!EnsureWorldTarget(device, width, height)) return false;

    // The camera snapped to whole art pixels draws the target; the screen-pixel remainder moves
    // the copy instead.
    const float art = Camera::kArtPixelsPerUnit;
    const Vec2 centre{std::round(screen.Center().x * art) / art, std::round(screen.Center().y * art) / art};
    device.SetTarget(worldTarget_);
    device.Clear(camera.backgroundColor);
    DrawItems(device, CameraView(centre, art, width, height, &camera));
    device.SetTarget(0);

    const Vec2 centreOnScreen = screen.WorldToScreen(centre);
    const int left = static_cast<int>(RoundPixel(centreOnScreen.x - static_cast<float>(width / 2 * scale)));
    const int top = static_cast<int>(RoundPixel(centreOnScreen.y - static_cast<float>(height / 2 * scale)));
    DrawQuad quad;
    quad.texture = worldTarget_;
    quad.blend = false;  // the target is opaque: it was cleared to the background
    for (const Span& column : ScreenSpans(left, scale, width, screenWidth)) {
        for (const Span& row : ScreenSpans(top, scale, height, screenHeight)) {
            quad.source = {column.texel, row.texel, column.texels, row.texels};
            quad.destination = {static_cast<float>(column.pixel), static_cast<float>(row.pixel),
                                static_cast<float>(column.pixels), static_cast<float>(row.pixels)};
            device.Draw(quad);
        }
    }
    return true;
}

}  // namespace engine
