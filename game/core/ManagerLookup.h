#pragma once

// Looking a manager up by the name of its host object ("_InventoryManager", "Player", ...),
// for code that runs before the managers' own instance handles are set, or that must find
// the one of a particular host.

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
