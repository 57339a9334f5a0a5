/*
 * Puts typed access and nested batches on top of reads, writes and transactions supplied by
 * virtual methods. Write results pass through Apply, which marks the current batch level as
 * failed; Batch turns that mark, an exception or a failed commit into a rollback of that level.
 */
#include "engine/storage/KeyValueStore.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    std::optional<Value> value = Read(key);
    // The type is checked first because std::get throws on a mismatch; a key holding the float 3.0
    // gives the default here.
    if (value && std::holds_alternative<int32_t>(*value)) return std::get<int32_t>(*value);
    return defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    std::optional<Value> value = Read(key);
    if (value && std::holds_alternative<float>(*value)) return std::get<float>(*value);
    return defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::optional<Value> value = Read(key);
    if (value && std::holds_alternative<std::string>(*value)) return std::move(std::get<std::string>(*value));
    return defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Apply(Write(key, Value(int32_t{value})));
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    Apply(Write(key, Value(value)));
}
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Apply(Write(key, Value(value)));
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return Read(key).has_value();
}
void KeyValueStore::DeleteKey(const std::string& key) {
    Apply(Erase(key));
}
void KeyValueStore::DeleteAll() {
    Apply(EraseAll());
}

void KeyValueStore::Apply(bool succeeded) {
    // Outside a batch the store has already logged the failure; there is nothing to undo.
    if (!succeeded && depth_ > 0) levelFailed_ = true;
}

bool KeyValueStore::Batch(const std::function<void()>& writes) {
    // The depth before entry numbers this level: 0 for the outermost batch, 1 for one inside it.
    // Begin, commit and rollback all receive the same number.
    const int level = depth_;
    if (!BeginBatch(level)) {
        Log::Error("Key-value store: could not start a batch; its writes were not made");
        return false;
    }
    // The flag describes one level at a time. The outer batch's mark is set aside and restored
    // afterwards, so a failed inner batch does not by itself undo the outer one.
    const bool outerFailed = levelFailed_;
    levelFailed_ = false;
    ++depth_;
    bool ok = true;
    try {
        writes();
    } catch (const std::exception& e) {
        Log::Warning("Key-value store: a batch of writes failed and was undone: {}", e.what());
        ok = false;
    } catch (...) {
        Log::Warning("Key-value store: a batch of writes failed and was undone");
        ok = false;
    }
    --depth_;
    if (levelFailed_) {
        Log::Warning("Key-value store: a write in a batch failed, so the whole batch was undone");
        ok = false;
    }
    levelFailed_ = outerFailed;
    // A failed commit falls through to the rollback.
    if (ok && CommitBatch(level)) return true;
    RollbackBatch(level);
    return false;
}

}  // namespace engine
