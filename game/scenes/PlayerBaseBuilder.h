#pragma once

#include <optional>

#include "game/scenes/GameContext.h"
#include "game/scenes/GameNameChecks.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The parts of "PlayerBase" that every subsystem's section adds to: the scene, the world
/// root, and the two interface canvases (panels below, alerts and fades above).
struct PlayerBaseBuilder {
    engine::Scene& scene;
    const GameContext& context;
    engine::SceneObject& world;
    /// Panels, bars and buttons of the game's interface.
    engine::SceneObject& canvas;
    /// Drawn over `canvas`: alerts, floating texts, the loading bar and the full-screen splash.
    engine::SceneObject& overlayCanvas;
    /// The sprite and text-key checks every section's design data is loaded with, made once.
    GameNameChecks nameChecks;
    /// `nameChecks` with every sprite the art provides besides the atlas; made on first use
    /// (ArtNames) and kept for the rest of the build.
    std::optional<GameNameChecks> artNameChecks;
};

}  // namespace game
