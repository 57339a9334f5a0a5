#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Delivery of interface events to the components that implement a handler interface.
/// Only enabled components of active objects receive events.
class ExecuteEvents {
public:
    /// True if the object has an enabled component implementing H.
    template <typename H>
    static bool CanHandle(const SceneObject& object) {
        if (!object.ActiveInHierarchy()) return false;
        for (const auto& c : object.Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        }
        return false;
    }

    /// The object itself or its nearest ancestor that handles H, or nullptr.
    template <typename H>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent()) {
            if (CanHandle<H>(*o)) return o;
        }
        return nullptr;
    }

    /// Calls `call(handler)` on every enabled component of `target` implementing H. Handlers
    /// are gathered first, so a handler that adds or removes components does not disturb the
    /// walk; one disabled by an earlier handler is skipped. Returns whether any was called.
    template <typename H, typename F>
    static bool Execute(SceneObject* target, F&& call) {
        if (!target || !target->ActiveInHierarchy()) return false;
        std::vector<std::pair<Component*, H*>> handlers;
        for (const auto& c : target->Components()) {
            if (H* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) handlers.emplace_back(c.get(), h);
        }
        bool any = false;
        for (auto& [component, handler] : handlers) {
            if (!component->IsActiveAndEnabled()) continue;
            call(*handler);
            any = true;
        }
        return any;
    }

    /// Sends to the nearest handler at or above `start` and returns the object that took it.
    template <typename H, typename F>
    static SceneObject* ExecuteHierarchy(SceneObject* start, F&& call) {
        SceneObject* handler = GetEventHandler<H>(start);
        if (handler) Execute<H>(handler, std::forward<F>(call));
        return handler;
    }
};

}  // namespace engine
