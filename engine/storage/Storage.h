#pragma once

#include "engine/storage/KeyValueStore.h"

namespace engine {

/// The key-value store the game reads and writes its saved values through. The application
/// installs the file store at start; tests install a memory store. Until one is installed a
/// private in-memory store serves, so nothing is ever lost to a null store, only not kept.
class Storage {
public:
    static KeyValueStore& Current();
    /// Uses `store` (not owned; it must outlive its use), or the private memory store for nullptr.
    static void Use(KeyValueStore* store);

private:
    static KeyValueStore* current_;
};

}  // namespace engine
