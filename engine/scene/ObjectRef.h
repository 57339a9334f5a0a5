#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Where handles look up whether their target still lives: a table of generation numbers,
/// one slot per living scene object or component. Each target takes a slot when it is made;
/// destroying it moves the slot's generation on, so every handle that remembers the old
/// generation reads as empty from then on. Checking costs one table read: no reference
/// counting, nothing touched on the target. Main thread only.
class LifeSlots {
public:
    struct Id {
        uint32_t slot = 0;  // slot 0 never lives: an empty Id is never alive
        uint32_t generation = 0;
    };

    /// A slot for a new target.
    static Id Take();
    /// Ends the target's life: its handles read as empty. Repeating it is harmless.
    static void Release(Id id);
    static bool IsAlive(Id id) {
        return id.slot < generations_.size() && generations_[id.slot] == id.generation;
    }

private:
    static std::vector<uint32_t> generations_;
    static std::vector<uint32_t> free_;
};

/// A weak handle to a scene object or a component. It reads as empty once its target has
/// been destroyed (at the end of the frame in which Destroy was called, or when its scene
/// is unloaded), so cross references never dangle. Copying and reading one is as cheap as a
/// pointer and a table read. T must offer `LifeId()`.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: an empty handle converts from nullptr like a pointer
    ObjectRef(T* target) {        // NOLINT: handles are taken from pointers as often as fields are set
        if (target) {
            target_ = target;
            life_ = target->LifeId();
        }
    }
    ObjectRef(T& target) : ObjectRef(&target) {}  // NOLINT

    /// The target, or nullptr once it has been destroyed.
    T* Get() const { return LifeSlots::IsAlive(life_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        target_ = nullptr;
        life_ = {};
    }

private:
    T* target_ = nullptr;
    LifeSlots::Id life_;
};

}  // namespace engine
