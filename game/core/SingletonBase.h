#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/ManagerRegistration.h"

namespace game {

/// A manager singleton base for classes that share one creation step: the first instance of
/// T registers, a duplicate's scene object is removed without a message. T derives from
/// SingletonBase<T>; an override of Awake must call SingletonBase<T>::Awake first.
template <typename T>
class SingletonBase : public engine::Component {
public:
    /// The live instance (empty before its scene is built and after it is unloaded).
    static engine::ObjectRef<T> instance;
    static T* Get() { return instance.Get(); }

    void Awake() override { registered_ = RegisterManager(instance, static_cast<T&>(*this), DuplicateAction::RemoveObject, ""); }

protected:
    /// False for a duplicate, whose own Awake work should then be skipped.
    bool IsRegistered() const { return registered_; }

private:
    bool registered_ = false;
};

template <typename T>
engine::ObjectRef<T> SingletonBase<T>::instance;

}  // namespace game
