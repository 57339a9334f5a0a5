#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// What becomes of a second manager of a class that already has a live one.
enum class DuplicateAction {
    RemoveObject,     // the newcomer's whole scene object is destroyed
    RemoveComponent,  // only the newcomer's manager component is destroyed
    Keep,             // the newcomer stays in the scene, unregistered
};

/// The registration every manager singleton runs in Awake: an empty `instance` (never set,
/// or its object destroyed with its scene) takes `self`; otherwise `self` is a duplicate,
/// handled by `action` after logging `message` (nothing is logged for an empty message).
/// Returns true when `self` became the instance.
template <typename T>
bool RegisterManager(engine::ObjectRef<T>& instance, T& self, DuplicateAction action, std::string_view message) {
    if (!instance) {
        instance = &self;
        return true;
    }
    if (!message.empty()) engine::Log::Info("{}", message);
    switch (action) {
        case DuplicateAction::RemoveObject: engine::Destroy(&self.sceneObject()); break;
        case DuplicateAction::RemoveComponent: engine::Destroy(&self); break;
        case DuplicateAction::Keep: break;
    }
    return false;
}

}  // namespace game
