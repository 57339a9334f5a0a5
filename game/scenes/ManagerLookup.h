#pragma once

// Looking a manager up by the name of its host object ("_InventoryManager", "Player", ...).
// Only the scene builders do this: while they build, the managers' own instance handles may
// belong to another scene, so they find the one on the host they just created.

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// The component T on the object named `host` in `scene`, or nullptr.
template <typename T>
T* FindManager(engine::Scene& scene, const char* host) {
    engine::SceneObject* object = scene.Find(host);
    return object ? object->GetComponent<T>() : nullptr;
}

/// The component T on the object named `host` in any loaded scene, or nullptr (also when no
/// scene manager is running).
template <typename T>
T* FindManager(const char* host) {
    using engine::SceneManager;
    engine::SceneObject* object = SceneManager::HasCurrent() ? SceneManager::Current().Find(host) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace game
