/*
 * Shared steps of the concrete groups: LayoutChildren picks who takes part, ChildSize tells how
 * large each wants to be, and PlaceChild writes the outcome to the child.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutGroup::Awake() { sceneObject().AddRectTransform(); }

RectTransform& LayoutGroup::OwnRect() const { return sceneObject().AddRectTransform(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : sceneObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyRequested() || !child->rectTransform()) continue;
        if (LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        children.push_back(child->rectTransform());
    }
    return children;
}

Vec2 LayoutGroup::ChildSize(const RectTransform& child) {
    Vec2 size = child.Size();
    if (LayoutElement* e = child.sceneObject().GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0.0f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.0f) size.y = e->preferredHeight;
    }
    return size;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeftOffset, Vec2 size) {
    // With both anchors on one point, sizeDelta is the child's size itself rather than a
    // difference from the parent's.
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // Turns the corner offset (y down) into a pivot position (y up): offset (10, 20), size (100,
    // 50) and a centred pivot give (60, -45).
    child.SetAnchoredPosition({topLeftOffset.x + child.pivot.x * size.x, -(topLeftOffset.y + (1.0f - child.pivot.y) * size.y)});
}

}  // namespace engine
