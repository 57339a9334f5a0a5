/*
 * Lays out a canvas and flattens its object tree into a list of elements. Layout runs the fitters
 * from the leaves upwards, then the groups from the top down, reusing the planned steps until the
 * hierarchy changes. Collect walks the active objects depth first, passing down position, scale,
 * opacity, clipping and input state, and emits one element per enabled graphic with its rectangle
 * in window pixels. Layout has to run first for those rectangles to reflect the current
 * arrangement.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/core/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

template <typename T>
T* EnabledComponent(const SceneObject& o) {
    T* found = nullptr;
    o.ForEachComponent<T>([&found](T& t) {
        if (!found && t.Enabled()) found = &t;
    });
    return found;
}

void PlanFits(SceneObject& o, Canvas::LayoutPlan& plan) {
    if (!o.ActiveSelf()) return;
    for (size_t i = 0; i < o.ChildCount(); ++i) PlanFits(*o.Child(i), plan);
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(o)) plan.fits.push_back(fitter);
}

void PlanArrange(SceneObject& o, Canvas::LayoutPlan& plan) {
    if (!o.ActiveSelf()) return;
    if (auto* group = EnabledComponent<LayoutGroup>(o)) plan.arrange.push_back({group, nullptr});
    for (size_t i = 0; i < o.ChildCount(); ++i) PlanArrange(*o.Child(i), plan);
    // Added after the recursion so that the content is clamped once the groups inside it have been
    // arranged.
    if (auto* scroll = EnabledComponent<ScrollRect>(o)) plan.arrange.push_back({nullptr, scroll});
}

// Inherited state, passed by value so that what one child changes does not reach its siblings. An
// empty clip means unclipped.
struct WalkState {
    Vec2 origin;
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
    bool interactable = true;
};

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    // No overlap yields a zero-sized rect instead of an empty optional, which would mean
    // unclipped: spans 0 to 100 and 150 to 200 give start 150, width 0.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Collector {
public:
    Collector(Canvas& canvas, std::vector<UIElement>& out)
        : canvas_(canvas), out_(out), k_(canvas.ScaleFactor()), height_(static_cast<float>(Screen::height)) {}

    void Visit(SceneObject& o, WalkState s, bool root) {
        if (!o.ActiveSelf()) return;
        // The root's own position and scale are left out, as the walk starts from the window's
        // lower-left corner at scale 1.
        if (!root) {
            Vec2 local = o.transform().LocalPosition().XY();
            // A child's offset is measured in its parent's scaled units, so the origin moves
            // before the scale changes: origin 100, scale 2 and local x 10 give 120.
            s.origin += Vec2{s.scale.x * local.x, s.scale.y * local.y};
            Vec3 ls = o.transform().LocalScale();
            s.scale = {s.scale.x * ls.x, s.scale.y * ls.y};
        }
        o.ForEachComponent<CanvasGroup>([&s](CanvasGroup& g) {
            if (!g.Enabled()) return;
            // Replaces what was inherited: below a group at 0.5, another at 0.5 gives 0.5 here but
            // 0.25 when multiplied.
            if (g.ignoreParentGroups) {
                s.alpha = g.alpha;
                s.blocksRaycasts = g.blocksRaycasts;
                s.interactable = g.interactable;
            } else {
                s.alpha *= g.alpha;
                s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
                s.interactable = s.interactable && g.interactable;
            }
        });
        Rect screen = ScreenRect(o, s);
        Mask* mask = EnabledComponent<Mask>(o);
        o.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (!graphic.Enabled()) return;
            Graphic* g = &graphic;
            UIElement e;
            e.object = &o;
            e.graphic = g;
            e.canvas = &canvas_;
            e.screenRect = screen;
            e.pixelScale = s.scale * k_;
            e.groupAlpha = s.alpha;
            e.clip = s.clip;
            e.blocksRaycasts = s.blocksRaycasts;
            e.groupInteractable = s.interactable;
            // A hidden mask graphic is still collected, just marked invisible.
            e.visible = !(mask && !mask->showMaskGraphic);
            out_.push_back(e);
        });
        // Noted before the children are visited, so a viewport below this object is recognised
        // when the walk reaches it.
        if (ScrollRect* scroll = EnabledComponent<ScrollRect>(o))
            viewports_.insert(&scroll->ViewportObject());
        // Set after this object's own graphics have been collected, so the clip binds its
        // descendants and not itself.
        if (mask || EnabledComponent<RectMask2D>(o) || viewports_.count(&o))
            s.clip = Intersect(s.clip, screen);
        for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), s, false);
    }

private:
    Rect ScreenRect(const SceneObject& o, const WalkState& s) const {
        Rect local = o.rectTransform() ? o.rectTransform()->LocalRect() : Rect{};
        float x0 = s.origin.x + s.scale.x * local.x, x1 = s.origin.x + s.scale.x * (local.x + local.width);
        float y0 = s.origin.y + s.scale.y * local.y, y1 = s.origin.y + s.scale.y * (local.y + local.height);
        // Sorted because a negative scale swaps the edges.
        float minX = std::min(x0, x1), maxX = std::max(x0, x1);
        float minY = std::min(y0, y1), maxY = std::max(y0, y1);
        // The top edge comes from maxY since window y runs down: height 1080, k_ 2 and y from 100
        // to 150 give top 780 and height 100.
        return {minX * k_, height_ - maxY * k_, (maxX - minX) * k_, (maxY - minY) * k_};
    }

    Canvas& canvas_;
    std::vector<UIElement>& out_;
    float k_;
    float height_;
    std::unordered_set<const SceneObject*> viewports_;
};

}  // namespace

void CanvasWalker::Layout(Canvas& canvas, FontRasterizer* fonts) {
    canvas.UpdateCanvasRect();
    // Which fitters, groups and scroll views take part changes only with the hierarchy (objects
    // made, moved, shown, hidden or removed, components added, enabled or disabled); their own
    // settings are plain fields, so the parts themselves run every time.
    Canvas::LayoutPlan& plan = canvas.Plan();
    const SceneManager& scenes = canvas.sceneObject().GetScene().Manager();
    if (!plan.valid || plan.hierarchyVersion != scenes.HierarchyVersion()) {
        plan.fits.clear();
        plan.arrange.clear();
        PlanFits(canvas.sceneObject(), plan);
        PlanArrange(canvas.sceneObject(), plan);
        plan.hierarchyVersion = scenes.HierarchyVersion();
        plan.valid = true;
    }
    for (ContentSizeFitter* fitter : plan.fits) fitter->Fit(fonts);
    for (const Canvas::LayoutPlan::Step& step : plan.arrange) {
        if (step.group) {
            step.group->SetLayout();
        } else {
            step.scroll->ClampContent();
        }
    }
}

void CanvasWalker::Collect(Canvas& canvas, std::vector<UIElement>& out) {
    SceneObject& root = canvas.sceneObject();
    // Visit checks just each object's own flag, so an inactive ancestor of the canvas has to be
    // caught here.
    if (!root.ActiveInHierarchy()) return;
    Collector(canvas, out).Visit(root, WalkState{}, true);
}

}  // namespace engine
