#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A node of a scene: a name, a tag, an active flag, a transform (and, for interface objects,
/// a rect transform), ordered children and components. The scene owns its root objects, an
/// object owns its children and components. Create objects with `Scene::CreateObject` or
/// `CreateChild`, never directly.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    /// The object's own active flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Active, and every parent active too: only such objects are updated, drawn and found.
    bool ActiveInHierarchy() const;
    /// Activates or deactivates the object; components below it get OnEnable/OnDisable.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The interface layout, or nullptr for a world object.
    RectTransform* rectTransform() { return rect_.get(); }
    const RectTransform* rectTransform() const { return rect_.get(); }
    /// Makes this an interface object (idempotent) and returns its layout.
    RectTransform& AddRectTransform();

    Scene& GetScene() const { return *scene_; }
    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    /// Creates a child at the end of the children list, at local position zero.
    SceneObject& CreateChild(std::string name);
    /// Moves this object under a new parent (nullptr: a root of its scene). With
    /// `keepWorldPosition` the world position is preserved, otherwise the local one.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = true);
    /// Index among its parent's children (or among the scene's roots).
    size_t SiblingIndex() const;
    /// Moves this object to the end of its siblings (drawn last among them, on top).
    void SetAsLastSibling();
    /// Looks up a direct child by exact name; a "a/b" path descends.
    SceneObject* FindChild(const std::string& path) const;
    /// True if `other` is this object or one of its ancestors.
    bool IsDescendantOf(const SceneObject* other) const;

    /// Adds a component. Outside a scene or template build its Awake (and OnEnable) run at once
    /// when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->typeId_ = ComponentTypes::IdOf<T>();
        component->phases_ = ComponentTypes::PhasesOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyRequested_) continue;
            if (T* t = ComponentTypes::Cast<T>(c.get(), c->typeId_)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&found](T& t) { found.push_back(&t); });
        return found;
    }
    /// Calls `visit(T&)` on each component of type T (or derived from it), in order, without
    /// building a list. `visit` must not add or remove components of this object.
    template <typename T, typename Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : components_) {
            if (c->destroyRequested_) continue;
            if (T* t = ComponentTypes::Cast<T>(c.get(), c->typeId_)) visit(*t);
        }
    }
    /// Depth-first search of this object and its descendants; inactive ones only if asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// This object's component of type T, or the nearest ancestor's.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    LifeSlots::Id LifeId() const { return life_; }
    /// Destroy was called; the object goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    /// Delivers Awake/OnEnable or OnDisable after the hierarchy's active state changed.
    void PropagateActiveChange(bool nowActive);
    std::unique_ptr<SceneObject> DetachFromParent();
    void MarkDead();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::unique_ptr<RectTransform> rect_;
    LifeSlots::Id life_;
};

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
