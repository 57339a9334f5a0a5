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

    /// Clears to the main camera's background and draws the world pass. Uploads new atlas
    /// pages first. Draws nothing (and clears nothing) without a camera.
    void DrawWorld(RenderDevice& device);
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
    SpriteAtlas* atlas_ = nullptr;
    std::unique_ptr<SpriteAtlas> ownAtlas_;
    void CompactDrawables();

    std::vector<WorldDrawable*> drawables_;  // in registration order; nullptr where one left
    size_t vacantSlots_ = 0;
    std::vector<Camera*> cameras_;  // in registration order
    uint64_t nextSequence_ = 1;
    std::vector<WorldDrawItem> items_;
    Stats stats_;
};

}  // namespace engine
