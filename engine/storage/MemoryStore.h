#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace engine {

/// A key-value store that lives in memory only (tests, and a fallback when no file can be used).
/// Same semantics as the file store, including batches that roll back.
class MemoryStore final : public KeyValueStore {
public:
    /// Number of keys held, for tests.
    size_t Size() const { return values_.size(); }

protected:
    std::optional<Value> Read(const std::string& key) const override;
    bool Write(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    bool BeginBatch(int depth) override;
    bool CommitBatch(int depth) override;
    void RollbackBatch(int depth) override;

private:
    using Map = std::unordered_map<std::string, Value>;
    Map values_;
    // One snapshot per running batch level; a save holds a few hundred keys, so copying is cheap.
    std::vector<Map> snapshots_;
};

}  // namespace engine
