#pragma once

namespace engine {
struct Sprite;
}

namespace game {

/// The pictures every crop plot shares (design data): the three ground looks, the emote icons
/// that tell the player the next action, and a fully transparent sprite. All atlas-owned.
struct FarmingSettingsSO {
    const engine::Sprite* groundWithGrass = nullptr;
    const engine::Sprite* groundClean = nullptr;
    const engine::Sprite* groundWet = nullptr;
    const engine::Sprite* hoeIcon = nullptr;
    const engine::Sprite* wateringCanIcon = nullptr;
    const engine::Sprite* basketIcon = nullptr;
    const engine::Sprite* plantSeed = nullptr;
    const engine::Sprite* transSprite = nullptr;
};

}  // namespace game
