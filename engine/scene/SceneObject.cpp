/*
 * Maintains a tree in which every object sits in one unique_ptr, either in its parent's children
 * or among its scene's roots; re-parenting moves that pointer between lists. Activity is not
 * cached but worked out by walking up the parent chain. SetActive and SetParent therefore compare
 * it before and after their change and send a difference down through PropagateActiveChange.
 * Structural changes are also reported to the SceneManager with NoteHierarchyChange.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this), life_(LifeSlots::Take()) {}

SceneObject::~SceneObject() {
    LifeSlots::Release(life_);
    // Children go first, then components, so that no component outlives its object.
    children_.clear();
    // Members are destroyed in reverse order of declaration, so without this explicit clear rect_
    // and transform_ would be gone before the component destructors ran.
    components_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    scene_->Manager().NoteHierarchyChange();
    // Under an inactive parent both readings are false, so flipping the flag there sends no
    // callbacks.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActiveChange(nowActive);
}

void SceneObject::PropagateActiveChange(bool nowActive) {
    // Indexing re-reads size() on each pass, so a callback that appends a component cannot
    // invalidate the loop.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyRequested_) continue;
        if (nowActive) {
            c.CallAwakeIfNeeded();
        } else if (c.awoken_) {
            c.SetEnabledState(false);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        // A child whose own flag is off was inactive before and stays so, hence its whole branch
        // is skipped.
        if (child.activeSelf_) child.PropagateActiveChange(nowActive);
    }
}

RectTransform& SceneObject::AddRectTransform() {
    if (!rect_) {
        // Read before rect_ exists, because LocalPosition answers from the anchors afterwards.
        // Writing it back turns it into an anchored position, so the object stays where it was.
        Vec3 local = transform_.LocalPosition();
        rect_ = std::make_unique<RectTransform>(*this);
        transform_.SetLocalPosition(local);
    }
    return *rect_;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return scene_->CreateObject(std::move(name), this);
}

// Hands ownership to the caller, who must store the pointer or the object is destroyed. Gives
// nullptr, changing nothing, if the object is not in the expected list.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    scene_->Manager().NoteHierarchyChange();
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    // Moving an object below its own descendant would form a cycle cut off from the roots, and the
    // upward walks would never end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsDescendantOf(this))) return;
    bool wasActive = ActiveInHierarchy();
    // Must be read while the old parent chain is still in place.
    Vec3 world = transform_.Position();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) return;
    if (newParent) {
        scene_ = newParent->scene_;
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (keepWorldPosition) transform_.SetPosition(world);
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActiveChange(nowActive);
}

size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    scene_->Manager().NoteHierarchyChange();
    // Rotating keeps the order of the others: moving A in [A, B, C] gives [B, C, A].
    std::rotate(it, it + 1, siblings.end());
}

// For "a/b" the head is "a" and the child searches for "b". If one child named "a" has no "b", the
// next child of that name is tried.
SceneObject* SceneObject::FindChild(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string::npos) return child.get();
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject* other) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == other) return true;
    }
    return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    scene_->Manager().NoteHierarchyChange();
    // The reference stays valid after the move, since only the pointer changes hands.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (ActiveInHierarchy() || scene_->Manager().IsConstructing()) c.CallAwakeIfNeeded();
}

// Releases the life ids of the whole subtree at once, while the objects themselves stay allocated
// until their owner drops them.
void SceneObject::MarkDead() {
    LifeSlots::Release(life_);
    for (auto& c : components_) LifeSlots::Release(c->life_);
    for (auto& child : children_) child->MarkDead();
}

}  // namespace engine
