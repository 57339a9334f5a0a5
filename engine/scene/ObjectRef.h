#pragma once

#include <memory>

namespace engine {

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct AliveToken {
    bool alive = true;
};

/// A weak handle to a scene object or a component. It reads as empty once its target has
/// been destroyed (at the end of the frame in which Destroy was called, or when its scene
/// is unloaded), so cross references never dangle. T must offer `Token()`.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: an empty handle converts from nullptr like a pointer
    ObjectRef(T* target) {        // NOLINT: handles are taken from pointers as often as fields are set
        if (target) {
            target_ = target;
            token_ = target->Token();
        }
    }
    ObjectRef(T& target) : ObjectRef(&target) {}  // NOLINT

    /// The target, or nullptr once it has been destroyed.
    T* Get() const {
        auto token = token_.lock();
        return token && token->alive ? target_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        target_ = nullptr;
        token_.reset();
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<AliveToken> token_;
};

}  // namespace engine
