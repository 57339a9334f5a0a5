/*
 * Keeps the store's contents in one hash map and makes batches undoable by copying that whole map
 * when a batch begins. Committing drops the newest copy; rolling back puts it back, so nested
 * batches unwind innermost first.
 */
#include "engine/storage/MemoryStore.h"

namespace engine {

std::optional<KeyValueStore::Value> MemoryStore::Read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::Write(const std::string& key, const Value& value) {
    values_[key] = value;
    return true;
}

bool MemoryStore::Erase(const std::string& key) {
    values_.erase(key);
    return true;
}

bool MemoryStore::EraseAll() {
    values_.clear();
    return true;
}

bool MemoryStore::BeginBatch(int depth) {
    snapshots_.push_back(values_);
    return true;
}

bool MemoryStore::CommitBatch(int depth) {
    snapshots_.pop_back();
    return true;
}

void MemoryStore::RollbackBatch(int depth) {
    // Needs a matching BeginBatch, since back() on an empty vector is undefined.
    values_ = std::move(snapshots_.back());
    snapshots_.pop_back();
}

}  // namespace engine
