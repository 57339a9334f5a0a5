#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace game::test {

/// A memory key-value store that records the key of every write in order, and can be told to
/// fail the write of one key (to see a batch undone). Batches roll back like the real stores.
/// It counts the complete save points it is told of.
class RecordingStore final : public engine::KeyValueStore {
public:
    /// How many times SavePointCommitted was called.
    int savePoints = 0;
    /// Keys written, in order, including writes later rolled back.
    std::vector<std::string> writes;
    /// A write of this key fails (as a full disk would); empty: none fails.
    std::string failOnKey;

    size_t Size() const { return values_.size(); }
    void SavePointCommitted() override { ++savePoints; }

protected:
    std::optional<Value> Read(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool Write(const std::string& key, const Value& value) override {
        writes.push_back(key);
        if (!failOnKey.empty() && key == failOnKey) return false;
        values_[key] = value;
        return true;
    }
    bool Erase(const std::string& key) override {
        values_.erase(key);
        return true;
    }
    bool EraseAll() override {
        values_.clear();
        return true;
    }
    bool BeginBatch(int) override {
        snapshots_.push_back(values_);
        return true;
    }
    bool CommitBatch(int) override {
        snapshots_.pop_back();
        return true;
    }
    void RollbackBatch(int) override {
        values_ = std::move(snapshots_.back());
        snapshots_.pop_back();
    }

private:
    std::unordered_map<std::string, Value> values_;
    std::vector<std::unordered_map<std::string, Value>> snapshots_;
};

}  // namespace game::test
