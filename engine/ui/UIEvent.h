#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners called in the order they were added, as interface events are
/// (`button.onClick.AddListener(...)`). Listeners may add or remove listeners while the event
/// runs; such changes take effect from the next Invoke.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = size_t;

    /// Adds a listener and returns an id that RemoveListener takes.
    ListenerId AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    /// Calls every listener with the arguments.
    void Invoke(Args... args) const {
        // A copy, so a listener that changes the list does not break the walk.
        std::vector<Entry> listeners = listeners_;
        for (const Entry& e : listeners) {
            if (e.callback) e.callback(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener callback;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
