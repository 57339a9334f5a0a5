#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// A persistent store of player values: string keys mapped to 32-bit ints, 32-bit floats or strings.
/// Each key holds one typed value; reading it as another type yields the default, as an absent key does.
/// Outside a batch every Set and Delete is durable when it returns. Single-threaded: call from the
/// engine's thread only.
class KeyValueStore {
public:
    /// What a key holds. The index order is part of no file format; it only tells the types apart.
    using Value = std::variant<int32_t, float, std::string>;

    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    virtual ~KeyValueStore() = default;

    /// The int stored under `key`, or `defaultValue` when the key is absent or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// The float stored under `key`, or `defaultValue` when the key is absent or holds another type.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    /// The string stored under `key`, or `defaultValue` when the key is absent or holds another type.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    /// Stores `value` under `key`, replacing whatever the key held (of any type).
    void SetInt(const std::string& key, int value);
    /// Stores `value` under `key`, replacing whatever the key held (of any type).
    void SetFloat(const std::string& key, float value);
    /// Stores `value` (any bytes, UTF-8 by convention) under `key`, replacing whatever the key held.
    void SetString(const std::string& key, const std::string& value);

    /// True when `key` holds a value of any type.
    bool HasKey(const std::string& key) const;
    /// Removes `key`; nothing happens if it is absent.
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();

    /// Runs `writes` so that every Set and Delete it makes lands in one transaction: all or nothing.
    /// If `writes` throws or the commit fails, none of its writes are kept (reads see the previous
    /// values again) and this returns false; the exception is logged, not rethrown. A Batch inside a
    /// Batch joins the outer transaction: its writes become durable only when the outer one commits,
    /// and if it fails only its own writes are undone.
    bool Batch(const std::function<void()>& writes);
    /// True while a Batch is running.
    bool InBatch() const { return depth_ > 0; }
    /// False when what is written lasts only as long as this process, although the store stands for
    /// a file (the saved game could not be opened). A store for tests counts as lasting.
    virtual bool IsPersistent() const { return true; }
    /// A complete save point has just committed: called after an outermost Batch that holds a whole
    /// save committed to a store that lasts, never inside a Batch. A store that keeps a backup of
    /// its last complete save point makes it here; by default nothing happens.
    virtual void SavePointCommitted() {}

protected:
    /// The value under `key`, or nothing when it is absent.
    virtual std::optional<Value> Read(const std::string& key) const = 0;
    /// Each write returns false when the store could not apply it (the store logs why).
    virtual bool Write(const std::string& key, const Value& value) = 0;
    virtual bool Erase(const std::string& key) = 0;
    virtual bool EraseAll() = 0;
    /// Opens batch level `depth` (0 is the outermost). Returns false if it cannot.
    virtual bool BeginBatch(int depth) = 0;
    /// Closes batch level `depth` keeping its writes; level 0 makes them durable.
    virtual bool CommitBatch(int depth) = 0;
    /// Closes batch level `depth` undoing its writes.
    virtual void RollbackBatch(int depth) = 0;

private:
    void Apply(bool succeeded);

    int depth_ = 0;
    // Set when a write inside the innermost running batch failed, so that batch rolls back.
    bool levelFailed_ = false;
};

}  // namespace engine
