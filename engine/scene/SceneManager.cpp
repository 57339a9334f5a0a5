/*
 * Keeps the loaded scenes and carries out the work that must wait for a fixed point in the frame.
 * Requests to load, start or destroy only go into queues; ApplyPendingLoads, RunPendingStarts and
 * FlushDestroyed work through them when the runtime calls them. The queues for components and
 * objects hold weak handles, so an entry whose target has died in the meantime reads as null and
 * is skipped. Building is bracketed by BeginConstruction and EndConstruction, and the outermost
 * end delivers the Awake calls. Changes to what may run also raise the hierarchy version.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

SceneManager* SceneManager::current_ = nullptr;

SceneManager::SceneManager(SequenceScheduler& sequences) : sequences_(sequences) {
    current_ = this;
}

SceneManager::~SceneManager() {
    // Unloading comes first so that OnDestroy callbacks can still reach this manager through
    // Current.
    UnloadAll();
    if (current_ == this) current_ = nullptr;
}

SceneManager& SceneManager::Current() {
    // Needs a living manager; HasCurrent tells whether there is one.
    return *current_;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsSceneRegistered(name)) {
        Log::Error("Scene '{}' cannot be loaded: no scene of that name is registered", name);
        return;
    }
    pendingLoads_.push_back({name, mode, 0, nullptr});
}

std::shared_ptr<const SceneLoadProgress> SceneManager::LoadSceneAsync(const std::string& name,
                                                                      LoadSceneMode mode) {
    auto progress = std::make_shared<SceneLoadProgress>();
    progress->sceneName = name;
    if (!IsSceneRegistered(name)) {
        Log::Error("Scene '{}' cannot be loaded: no scene of that name is registered", name);
        // For an unknown name nothing is queued, so isDone stays false in the progress returned
        // here.
        return progress;
    }
    // One frame passes with the old scene still running, as a loading step would take.
    pendingLoads_.push_back({name, mode, 1, progress});
    return progress;
}

void SceneManager::UnloadScene(const std::string& name) {
    // GetScene passes over scenes already marked, so asking twice for one scene queues it once.
    if (Scene* scene = GetScene(name)) {
        scene->unloading_ = true;
        pendingUnloads_.push_back(name);
    }
}

Scene& SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) DestroySceneNow(*scenes_.front());
    }
    scenes_.push_back(std::make_unique<Scene>(*this, name));
    NoteHierarchyChange();
    Scene& scene = *scenes_.back();
    // Set before the builder runs, so a parentless Instantiate inside a Single load lands in the
    // new scene. In an Additive load it goes to the scene that was already active, if there is
    // one.
    if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = &scene;
    BeginConstruction();
    // A name without a builder gives an empty scene.
    if (auto it = builders_.find(name); it != builders_.end()) it->second(scene);
    EndConstruction();
    return scene;
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name && !scene->unloading_) return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    return activeScene_;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) loaded.push_back(scene.get());
    return loaded;
}

SceneObject* SceneManager::Find(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (SceneObject* found = scene->Find(name)) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneManager::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
        // Returning here leaves out everything below the object as well.
        if (!o.ActiveSelf() || o.IsDestroyRequested()) return;
        if (o.Tag() == tag) found.push_back(&o);
        for (const auto& child : o.Children()) visit(*child);
    };
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->RootObjects()) visit(*root);
    }
    return found;
}

SceneObject* SceneManager::FindWithTag(const std::string& tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

SceneObject& SceneManager::Instantiate(const ObjectTemplate& recipe, SceneObject* parent, Vec3 position) {
    Scene* scene = parent ? &parent->GetScene() : activeScene_;
    if (!scene) {
        // Nothing is loaded: templates still need somewhere to live.
        scenes_.push_back(std::make_unique<Scene>(*this, "Untitled"));
        activeScene_ = scene = scenes_.back().get();
    }
    BeginConstruction();
    SceneObject& root = scene->CreateObject(recipe.name, parent);
    // Placed before the recipe runs, so `build` and every Awake find the root at its position.
    root.transform().SetPosition(position);
    if (recipe.build) recipe.build(root);
    EndConstruction();
    return root;
}

void SceneManager::BeginConstruction() {
    ++constructionDepth_;
}

void SceneManager::EndConstruction() {
    // Only the outermost call goes on: a template instantiated inside a scene builder takes the
    // depth from 2 to 1 and leaves its Awake calls to the scene's own end.
    if (--constructionDepth_ > 0) return;
    constructionDepth_ = 0;
    // Awake may itself build objects; those join the list and awake in this same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].Get();
        // A component on an inactive object is passed over and then dropped with the list, so this
        // pass does not try it again.
        if (!c || c->awoken_ || c->destroyRequested_ || !c->owner_->ActiveInHierarchy()) continue;
        c->CallAwakeIfNeeded();
    }
    pendingAwake_.clear();
}

void SceneManager::NoteNewComponent(Component& component) {
    pendingAwake_.emplace_back(&component);
}

void SceneManager::ApplyPendingLoads() {
    // Due loads are taken out before any of them runs, because builders and Awake may call
    // LoadScene and grow pendingLoads_. Such new requests wait for the next call.
    std::vector<PendingLoad> due;
    for (auto it = pendingLoads_.begin(); it != pendingLoads_.end();) {
        // Compares the value before the decrement: 0 is due in this call, while 1 fails now,
        // becomes 0 and is due in the next.
        if (it->framesLeft-- <= 0) {
            due.push_back(*it);
            it = pendingLoads_.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& load : due) {
        LoadSceneNow(load.name, load.mode);
        if (load.progress) load.progress->isDone = true;
    }
}

void SceneManager::RunPendingStarts() {
    if (!startsDue_) return;
    // Cleared first: whatever a Start enables is looked at again next frame, as it always was.
    startsDue_ = false;
    // Start may create components; they are appended and start in this same pass if ready.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
        // Marked before the call, so a nested look at the list cannot start it twice.
        // CollectRunning takes only started components, hence the version change.
        c->started_ = true;
        NoteHierarchyChange();
        c->Start();
    }
    // Components that are not yet active and enabled stay in the list for a later pass.
    std::erase_if(pendingStart_, [](const ObjectRef<Component>& ref) {
        Component* c = ref.Get();
        return !c || c->started_;
    });
}

void SceneManager::CollectRunningBelow(const SceneObject& object, std::vector<Component*>& out) {
    // The walk goes from the root down, so checking each object's own flag is enough to leave out
    // everything under an inactive ancestor.
    if (!object.activeSelf_) return;
    for (const auto& c : object.components_) {
        if (c->enabled_ && c->started_ && !c->destroyRequested_) out.push_back(c.get());
    }
    for (const auto& child : object.children_) CollectRunningBelow(*child, out);
}

void SceneManager::CollectRunning(std::vector<Component*>& out) const {
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->RootObjects()) CollectRunningBelow(*root, out);
    }
}

void SceneManager::QueueDestroy(SceneObject& object) {
    NoteHierarchyChange();
    // Only marks and queues; the object stays in the tree until FlushDestroyed.
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
}

void SceneManager::QueueDestroy(Component& component) {
    NoteHierarchyChange();
    component.destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void SceneManager::NotifyDestroy(SceneObject& object) {
    // Children are told before their parent. OnDisable comes before OnDestroy, and a component
    // that never awoke gets no OnDestroy.
    for (const auto& child : object.Children()) NotifyDestroy(*child);
    for (const auto& c : object.Components()) {
        if (c->enableCalled_) c->SetEnabledState(false);
        c->StopAllSequences();
        if (c->awoken_) c->OnDestroy();
    }
}

void SceneManager::DestroyNow(std::unique_ptr<SceneObject> object) {
    if (!object) return;
    NoteHierarchyChange();
    // Callbacks run while the whole tree still exists; only then is it marked dead and freed.
    NotifyDestroy(*object);
    object->MarkDead();
    object.reset();
}

void SceneManager::DestroySceneNow(Scene& scene) {
    NoteHierarchyChange();
    scene.unloading_ = true;
    while (!scene.roots_.empty()) {
        // Taken out of the list before its callbacks run, so the loop makes progress whatever they
        // do. Roots go last to first.
        std::unique_ptr<SceneObject> root = std::move(scene.roots_.back());
        scene.roots_.pop_back();
        DestroyNow(std::move(root));
    }
    if (activeScene_ == &scene) activeScene_ = nullptr;
    // This frees the scene, so `scene` must not be used below.
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
}

void SceneManager::FlushDestroyed() {
    // OnDestroy may destroy further objects; keep going until the queues are empty.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // Moving the queue out lets callbacks queue more without disturbing this loop; the outer
        // loop picks those up.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            SceneObject& owner = *c->owner_;
            if (c->enableCalled_) c->SetEnabledState(false);
            c->StopAllSequences();
            if (c->awoken_) c->OnDestroy();
            // Handles turn empty before the component is freed, which also makes a second queue
            // entry for it read as null.
            LifeSlots::Release(c->life_);
            NoteHierarchyChange();
            auto& list = owner.components_;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            if (!o) continue;
            DestroyNow(o->DetachFromParent());
        }
    }
    for (const std::string& name : std::exchange(pendingUnloads_, {})) {
        for (const auto& scene : scenes_) {
            // The flag check spares a scene of the same name that was loaded after the unload
            // request.
            if (scene->Name() == name && scene->unloading_) {
                DestroySceneNow(*scene);
                // The destroy call has changed scenes_, so the loop over it cannot continue.
                break;
            }
        }
    }
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty()) DestroySceneNow(*scenes_.front());
    // Cleared after the scenes are gone, since their OnDestroy callbacks may have queued more
    // work.
    pendingLoads_.clear();
    pendingUnloads_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
}

}  // namespace engine
