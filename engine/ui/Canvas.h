#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ContentSizeFitter;
class LayoutGroup;
class ScrollRect;

/// How a canvas turns canvas units into window pixels.
enum class CanvasScaleMode {
    /// One canvas unit is `scaleFactor` pixels whatever the window size.
    ConstantPixelSize,
    /// The canvas keeps `referenceResolution` units across the window's width, its height, or a
    /// logarithmic blend of the two (`matchWidthOrHeight` 0 = width, 1 = height).
    ScaleWithScreenSize,
};

/// A screen-space interface root, drawn over the world. Everything below its object is laid
/// out in canvas units, with the origin at the bottom-left corner of the window and y up.
/// The canvas sizes itself to the window every frame: its rect transform becomes
/// `Screen::width / ScaleFactor()` by `Screen::height / ScaleFactor()` units (pivot and anchors
/// at the lower-left corner), so children anchored to its edges follow resizes.
///
/// The screen-size scaling of a separate canvas scaler is folded in here (`scaleMode`,
/// `referenceResolution`, `matchWidthOrHeight`). Canvases draw in `sortingOrder` (higher on
/// top; equal orders in the order they were enabled). A canvas inside another canvas is drawn
/// as part of its parent and does not resize itself.
class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// Canvas units across the window at scale 1 (ScaleWithScreenSize).
    Vec2 referenceResolution{1920.0f, 1080.0f};
    /// 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.0f;
    /// Pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1.0f;
    /// Draw order between canvases: higher is drawn later, on top, and is hit first.
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Window pixels per canvas unit for the current Screen size.
    float ScaleFactor() const;
    /// The canvas size in canvas units for the current Screen size.
    Vec2 CanvasSize() const;
    /// Sets the canvas's rect transform to the window (root canvases only). The UI system calls
    /// it every frame; call it after changing the scaling fields to see the new size at once.
    void UpdateCanvasRect();
    /// True when no ancestor has an enabled canvas.
    bool IsRootCanvas() const;

    /// Window pixels (origin top-left, y down) to canvas units (origin bottom-left, y up).
    Vec2 ScreenToCanvasPoint(Vec2 screenPoint) const;
    Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;

    /// The scale factor of the screen-size mode: 2 ^ lerp(log2(w / refW), log2(h / refH), match).
    static float ComputeScaleFactor(float screenWidth, float screenHeight, Vec2 reference, float match);

    /// Order in which canvases were enabled, for stable draw order among equal sorting orders.
    uint64_t EnableSequence() const { return enableSequence_; }

    /// What laying this canvas out calls, in order, as the last walk of its tree found it. The
    /// UI system walks the tree again only when the scene's hierarchy has changed since.
    struct LayoutPlan {
        struct Step {
            LayoutGroup* group = nullptr;  // SetLayout, or else
            ScrollRect* scroll = nullptr;  // ClampContent
        };
        bool valid = false;
        uint64_t hierarchyVersion = 0;
        std::vector<ContentSizeFitter*> fits;  // children before parents
        std::vector<Step> arrange;             // groups before their children, scroll views after
    };
    LayoutPlan& Plan() { return plan_; }

private:
    uint64_t enableSequence_ = 0;
    LayoutPlan plan_;
};

}  // namespace engine
