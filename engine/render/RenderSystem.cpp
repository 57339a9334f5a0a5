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

void RenderSystem::DrawWorld(RenderDevice& device) {
    Camera* camera = MainCamera();
    if (!camera) {
        stats_ = {};
        return;
    }
    CameraView view = camera->ViewFor(device.Width(), device.Height());
    device.Clear(camera->backgroundColor);
    SpriteAtlas& atlas = Atlas();
    if (atlas.NeedsUpload(device)) atlas.Upload(device);
    CollectVisible(view, items_);
    for (const WorldDrawItem& item : items_) {
        if (item.quad.texture == 0) {
            device.FillRect(item.quad.destination, item.quad.tint);
        } else {
            device.Draw(item.quad);
        }
    }
}

}  // namespace engine
