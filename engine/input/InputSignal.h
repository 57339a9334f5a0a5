#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks raised together: input-system updates, action phases, control-scheme
/// changes. Subscribing returns an id for unsubscribing (std::function cannot be compared).
/// It is safe to subscribe or unsubscribe from inside a callback: a callback added during
/// Invoke first runs on the next Invoke, a removed one does not run again.
template <typename... Args>
class InputSignal {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a callback; returns its id (never 0).
    int Subscribe(Handler handler) {
        entries_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    /// Removes the callback with this id; unknown ids are ignored.
    void Unsubscribe(int id) {
        for (auto& e : entries_) {
            if (e.id == id) e.id = 0;
        }
        if (depth_ == 0) Compact();
    }
    /// Removes every callback.
    void Clear() {
        for (auto& e : entries_) e.id = 0;
        if (depth_ == 0) Compact();
    }
    bool Empty() const {
        for (const auto& e : entries_) {
            if (e.id != 0) return false;
        }
        return true;
    }
    /// Calls every callback in subscription order.
    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].id == 0) continue;
            Handler handler = entries_[i].handler;  // the entry may move if a callback subscribes
            handler(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> entries_;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
