#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class SceneManager;

/// A named tree of scene objects, loaded and unloaded as a whole by the SceneManager.
class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    /// Creates an active object, as a root of this scene or as the last child of `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& RootObjects() const { return roots_; }
    /// The first active object with this exact name, depth-first in root order.
    SceneObject* Find(const std::string& name) const;
    SceneManager& Manager() const { return manager_; }
    /// True once UnloadScene has been asked for it; it goes at the end of the frame.
    bool IsUnloading() const { return unloading_; }

private:
    friend class SceneObject;
    friend class SceneManager;

    SceneManager& manager_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool unloading_ = false;
};

}  // namespace engine
