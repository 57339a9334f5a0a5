#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class SequenceScheduler;

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous scene load; `isDone` turns true on the frame the scene is there.
struct SceneLoadProgress {
    std::string sceneName;
    bool isDone = false;
};

/// Owns the loaded scenes, builds scenes by name from registered builders, and keeps the
/// frame's deferred work: starts, destroys and scene changes. One per runtime.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(SequenceScheduler& sequences);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene manager of the running runtime.
    static SceneManager& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    /// Registers the builder that creates a scene's objects when it is loaded by name.
    void RegisterScene(const std::string& name, Builder builder);
    bool IsSceneRegistered(const std::string& name) const { return builders_.count(name) != 0; }

    /// Loads a scene at the start of the next frame. Single replaces every loaded scene;
    /// Additive adds it beside them. An unknown name is logged and ignored.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads a scene on a later frame (two frames on); the progress says when it is there.
    std::shared_ptr<const SceneLoadProgress> LoadSceneAsync(const std::string& name,
                                                            LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded scene at the end of the current frame, destroying its objects.
    void UnloadScene(const std::string& name);
    /// Builds and awakes a scene now (start-up and tests). Single unloads the others first.
    Scene& LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* GetScene(const std::string& name) const;
    /// The scene that new objects go to: the last scene loaded with Single (or the first one).
    Scene* ActiveScene() const;
    std::vector<Scene*> LoadedScenes() const;

    /// The first active object with this exact name in any loaded scene, or nullptr.
    SceneObject* Find(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : scenes_) {
            for (const auto& root : scene->RootObjects()) {
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& scene : scenes_) {
            for (const auto& root : scene->RootObjects()) {
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
            }
        }
        return found;
    }

    /// Creates a copy of a template, under `parent` (or as a root of the active scene) at a
    /// world position. The whole tree is built before any of its components awakes.
    SceneObject& Instantiate(const ObjectTemplate& recipe, SceneObject* parent = nullptr, Vec3 position = {});
    SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position) {
        return Instantiate(recipe, nullptr, position);
    }

    /// While a construction is open, Awake is held back; closing the outermost one awakes
    /// every component added in it (creation order). Scene loads and Instantiate use this.
    void BeginConstruction();
    void EndConstruction();
    bool IsConstructing() const { return constructionDepth_ > 0; }

    SequenceScheduler& Sequences() const { return sequences_; }

    // Frame phases, called by the runtime in this order.
    void ApplyPendingLoads();
    /// Starts the components that are enabled and waiting for their Start; does nothing when
    /// no component has awoken or been enabled since the last time.
    void RunPendingStarts();
    /// Every enabled component on an active object that has started, in hierarchy order.
    void CollectRunning(std::vector<Component*>& out) const;
    /// Changes whenever what CollectRunning finds may have changed: objects made, moved,
    /// (de)activated or removed, components added, enabled, disabled, started or destroyed.
    /// The runtime collects again only then.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }
    void FlushDestroyed();
    /// Destroys every scene at once (shutdown).
    void UnloadAll();

private:
    friend class SceneObject;
    friend class Component;
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        int framesLeft;
        std::shared_ptr<SceneLoadProgress> progress;
    };

    void NoteNewComponent(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(std::unique_ptr<SceneObject> object);
    void NotifyDestroy(SceneObject& object);
    static void CollectRunningBelow(const SceneObject& object, std::vector<Component*>& out);
    void DestroySceneNow(Scene& scene);

    static SceneManager* current_;

    SequenceScheduler& sequences_;
    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::string> pendingUnloads_;
    std::vector<ObjectRef<SceneObject>> destroyQueue_;
    std::vector<ObjectRef<Component>> componentDestroyQueue_;
    int constructionDepth_ = 0;
    std::vector<ObjectRef<Component>> pendingAwake_;
    std::vector<ObjectRef<Component>> pendingStart_;
    /// Something may be ready to start: a component awoke or one was enabled. Without it the
    /// waiting list (components on inactive objects, say) is not walked each frame.
    bool startsDue_ = false;
    uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
