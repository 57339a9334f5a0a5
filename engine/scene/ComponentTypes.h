#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// The per-frame calls of a component, as bits.
enum ComponentPhase : uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
};

/// Type lookups for components without a dynamic_cast on every call. Every class used with
/// AddComponent or a GetComponent lookup gets a small number; the answer to "is a component
/// of concrete class D a T?" is worked out once per (T, D) pair with dynamic_cast and then
/// read from a table. Main thread only.
class ComponentTypes {
public:
    /// The number of class T, the same for the whole run.
    template <typename T>
    static uint32_t IdOf() {
        static const uint32_t id = NextId();
        return id;
    }

    /// The per-frame calls class T (or a class between it and Component) overrides: the runtime
    /// calls only those, so a component without an Update costs nothing in that phase. The
    /// overrides must be public, as the lifecycle calls are in Component.
    template <typename T>
    static constexpr uint8_t PhasesOf() {
        uint8_t phases = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            phases |= kFixedUpdatePhase;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= kUpdatePhase;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            phases |= kLateUpdatePhase;
        return phases;
    }

    /// `component` as a T, or nullptr when it is not one.
    template <typename T>
    static T* Cast(Component* component, uint32_t concreteType);

private:
    enum Answer : int8_t { kUnknown = 0, kIs = 1, kIsNot = 2 };

    static uint32_t NextId();
    /// The table cell of (query class, concrete class).
    static int8_t& Cell(uint32_t query, uint32_t concrete) {
        if (query >= table_.size()) table_.resize(query + 1);
        std::vector<int8_t>& row = table_[query];
        if (concrete >= row.size()) row.resize(concrete + 1, kUnknown);
        return row[concrete];
    }

    static std::vector<std::vector<int8_t>> table_;
    static uint32_t nextId_;
};

template <typename T>
T* ComponentTypes::Cast(Component* component, uint32_t concreteType) {
    int8_t& answer = Cell(IdOf<T>(), concreteType);
    if (answer == kUnknown) answer = dynamic_cast<T*>(component) ? kIs : kIsNot;
    if (answer == kIsNot) return nullptr;
    // A component class converts without a run-time check; an interface it also implements
    // (a cross cast) still needs one, but only for components that do implement it.
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine
