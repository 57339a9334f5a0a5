/*
 * Creates scene objects and finds them by name in a tree where each object is owned by its
 * parent's child list, or by the scene's root list when it has no parent.
 */
#include "engine/scene/Scene.h"

#include <functional>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    // A given parent decides the scene, even when this is called on another one.
    auto object = std::make_unique<SceneObject>(parent ? parent->GetScene() : *this, std::move(name));
    SceneObject& ref = *object;
    manager_.NoteHierarchyChange();
    if (parent) {
        ref.parent_ = parent;
        // A child of an interface object is an interface object too.
        if (parent->rectTransform()) ref.AddRectTransform();
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

SceneObject* Scene::Find(const std::string& name) const {
    std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& o) -> SceneObject* {
        // Turning back here skips the whole subtree, so a match below an inactive object is not
        // found either.
        if (!o.ActiveSelf() || o.IsDestroyRequested()) return nullptr;
        if (o.Name() == name) return &o;
        for (const auto& child : o.Children()) {
            if (SceneObject* found = search(*child)) return found;
        }
        return nullptr;
    };
    for (const auto& root : roots_) {
        if (SceneObject* found = search(*root)) return found;
    }
    return nullptr;
}

}  // namespace engine
