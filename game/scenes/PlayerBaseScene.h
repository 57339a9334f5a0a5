#pragma once

#include "game/core/SceneNames.h"
#include "game/scenes/GameContext.h"

namespace engine {
class SceneManager;
}

namespace game {

/// Registers the builder of "PlayerBase": every manager on its host object, the player, the
/// home island and the interface, built from the data in `context.dataDir`.
void RegisterPlayerBaseScene(engine::SceneManager& scenes, const GameContext& context);

}  // namespace game
