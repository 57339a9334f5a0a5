#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

/// A recipe for a scene object tree (loot, pick-ups, panel entries, floating texts, enemies).
/// `build` receives a fresh root object, already named, and adds its children and components;
/// `SceneManager::Instantiate` runs it as one construction, so Awake sees the whole tree.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
