/*
 * Keeps one process-wide pointer to a store it doesn't own; while that is null, callers share a
 * memory store built on first use.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/MemoryStore.h"

namespace engine {

KeyValueStore* Storage::current_ = nullptr;

namespace {
MemoryStore& FallbackStore() {
    static MemoryStore fallback;
    return fallback;
}
}  // namespace

KeyValueStore& Storage::Current() { return current_ ? *current_ : FallbackStore(); }

void Storage::Use(KeyValueStore* store) { current_ = store; }

}  // namespace engine
