#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class Camera;
class RenderDevice;
class SpriteAtlas;

/// Draws the world of one runtime: every active WorldDrawable (sprite renderers, tile maps,
/// particles) seen by the main camera, culled to the view, y-sorted and drawn with
/// nearest-neighbour scaling. Reach it with `Runtime::Current().System<RenderSystem>()`.
///
/// When the camera shows each art pixel as a whole number (2 or more) of screen pixels, the
/// world is drawn at the art's own size (Camera::kArtPixelsPerUnit) into one target texture,
/// which is then scaled up onto the screen in one copy: a fraction of the pixels to blend, and
/// every texel equally large. The camera then moves in whole art pixels on the target, and the
/// copy shifts by the remaining screen pixels, so scrolling stays as smooth as before. Other
/// scales, and devices without target textures, draw the world straight onto the screen.
///
/// The sprite atlas is owned by the application (it is loaded once and may serve several
/// runtimes, as tests do) and attached with SetAtlas; without one the system owns an empty
/// atlas, so look-ups still work and give the "missing" sprite.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// Counts of the last DrawWorld call.
    struct Stats {
        int collected = 0;  // items the drawables produced
        int culled = 0;     // dropped as wholly off screen
        int drawn = 0;
    };

    /// Clears to the main camera's background and draws the world pass, covering the whole
    /// screen. Uploads new atlas pages first. Draws nothing (and clears nothing) without a
    /// camera. Leaves the device drawing to the screen.
    void DrawWorld(RenderDevice& device);
    /// False draws the world straight onto the screen at every scale (comparisons, benchmarks).
    bool useWorldTarget = true;
    /// The device of the DrawWorld call under way, else nullptr; drawables may create textures on
    /// it while collecting (see ReleaseTexture).
    RenderDevice* DrawingDevice() const { return drawingDevice_; }
    /// Destroys a texture that a drawable made on `device`, at the start of the next DrawWorld on
    /// that device (never at once: the device may be gone when a scene is unloaded). Textures of
    /// another device are forgotten instead: it frees its own.
    void ReleaseTexture(const RenderDevice* device, TextureId texture);
    /// Collects, culls and sorts the items that DrawWorld would draw for `view` (tests, tools).
    void CollectVisible(const CameraView& view, std::vector<WorldDrawItem>& out);
    const Stats& LastStats() const { return stats_; }

    /// The atlas sprites are looked up in. Never null.
    SpriteAtlas& Atlas();
    /// Uses an atlas owned by the caller, which must outlive this system; nullptr returns to
    /// the system's own (empty) atlas.
    void SetAtlas(SpriteAtlas* atlas) { atlas_ = atlas; }

    /// See Camera::Main.
    Camera* MainCamera() const;

    // Registration, called by the WorldDrawable and Camera constructors and destructors.
    void Register(WorldDrawable& drawable);
    void Unregister(WorldDrawable& drawable);
    void Register(Camera& camera);
    void Unregister(Camera& camera);

    /// Draws after the other systems' end-of-frame work (not that drawing happens in a phase:
    /// the application calls DrawWorld from its draw pass).
    int Order() const override { return 100; }

private:
    struct PendingRelease {
        const RenderDevice* device;
        TextureId texture;
    };

    /// The whole screen-pixel scale from art pixels to `view`, or 0 if it is not whole.
    static int WholeArtScale(const CameraView& view);
    /// Draws the world through the target texture; false (nothing drawn) if the device has none.
    bool DrawThroughTarget(RenderDevice& device, const Camera& camera, const CameraView& screen, int scale);
    /// Makes the target texture `width` x `height` on `device`; false if it cannot.
    bool EnsureWorldTarget(RenderDevice& device, int width, int height);
    void DrawItems(RenderDevice& device, const CameraView& view);
    void ReleasePendingTextures(RenderDevice& device);

    SpriteAtlas* atlas_ = nullptr;
    std::unique_ptr<SpriteAtlas> ownAtlas_;
    void CompactDrawables();

    std::vector<WorldDrawable*> drawables_;  // in registration order; nullptr where one left
    size_t vacantSlots_ = 0;
    std::vector<Camera*> cameras_;  // in registration order
    uint64_t nextSequence_ = 1;
    std::vector<WorldDrawItem> items_;
    Stats stats_;
    RenderDevice* drawingDevice_ = nullptr;
    std::vector<PendingRelease> pendingReleases_;
    // The world target. Its texture belongs to targetDevice_, which may be gone by the time this
    // system is: it is forgotten then, never destroyed.
    const RenderDevice* targetDevice_ = nullptr;
    TextureId worldTarget_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool targetUnsupported_ = false;  // the device made no target: draw straight to the screen
};

}  // namespace engine
