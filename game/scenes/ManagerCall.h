#pragma once

#include <functional>

namespace game {

// Buttons and panel events act on managers through these: the manager is looked up through its
// `instance` at the moment of the click, so a button never holds a manager that has gone, and a
// game without the manager simply does nothing.

/// Runs `operation` on the manager's instance, if there is one.
template <typename T>
void CallOn(void (T::*operation)()) {
    if (T* manager = T::instance.Get()) (manager->*operation)();
}

/// A button action that runs `operation` on the manager's instance when pressed.
template <typename T>
std::function<void()> Call(void (T::*operation)()) {
    return [operation] { CallOn(operation); };
}

/// A button action that hands the manager's instance to `call` when pressed (for operations that
/// take arguments).
template <typename T>
std::function<void()> OnManager(std::function<void(T&)> call) {
    return [call = std::move(call)] {
        if (T* manager = T::instance.Get()) call(*manager);
    };
}

}  // namespace game
