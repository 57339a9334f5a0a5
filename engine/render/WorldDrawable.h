#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderSystem;

/// One quad of the world pass, with its sort keys. Items are drawn by layer, then by order,
/// then by `sortY` descending: the lower an object stands on the screen (its feet, in world
/// units, y up), the later it is drawn, so it covers what stands behind it. Equal keys keep the
/// order in which they were collected. A quad with texture 0 is drawn as a solid rectangle of
/// its tint.
struct WorldDrawItem {
    int layer = SortingLayer::Default;
    int order = 0;
    float sortY = 0.0f;
    DrawQuad quad;  // screen pixels, see CameraView
};

/// Base class of every component that draws into the y-sorted world pass: sprite renderers,
/// tile maps, particle systems. It registers itself with the current runtime's RenderSystem
/// when constructed and leaves it when destroyed; the system asks it for quads each drawn frame
/// while it is active and enabled. Nothing needs to be called from OnEnable or Awake.
class WorldDrawable : public Component {
public:
    WorldDrawable();
    ~WorldDrawable() override;

    /// Appends this component's quads for the frame seen through `view`. Called once per drawn
    /// frame, only while the component is active and enabled. Items wholly off screen are
    /// dropped by the system afterwards; skipping them here (view.Overlaps) saves work.
    virtual void CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) = 0;

    /// Registration order, used to keep equal sort keys stable.
    uint64_t DrawableSequence() const { return sequence_; }

protected:
    /// The render system this drawable is registered with; nullptr once that system is gone.
    RenderSystem* DrawingSystem() const { return system_; }

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    uint64_t sequence_ = 0;
    size_t slot_ = 0;  // index in the system's list
};

}  // namespace engine
