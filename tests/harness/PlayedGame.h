#pragma once

// A continuing game, the fixture most game tests start from: the saved game already has its
// character, and the start-up splash has faded.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "game/core/SaveKeys.h"
#include "harness/GameHarness.h"

namespace game::test {

/// Writes a named character into the saved game, so that the game continues instead of asking
/// for a new one.
inline void StoreCharacter(engine::KeyValueStore& store, const std::string& name = "Mira") {
    store.SetInt(SaveKeys::kIsPlayerNameExist, 1);
    store.SetString(SaveKeys::kPlayerName, name);
}

/// Seconds after which the welcome-back splash has faded on a continuing game.
constexpr float kPastSplashSeconds = 4.0f;

struct PlayedGame {
    engine::MemoryStore store;
    std::unique_ptr<GameHarness> h;

    /// `options.store` is ignored: the game plays on this fixture's own store.
    explicit PlayedGame(GameHarness::Options options = {}) {
        StoreCharacter(store);
        options.store = &store;
        h = std::make_unique<GameHarness>(options);
        h->Step(kPastSplashSeconds);
    }
    bool Active(const std::string& name) const {
        engine::SceneObject* object = h->Find(name);
        return object && object->ActiveInHierarchy();
    }
};

}  // namespace game::test
