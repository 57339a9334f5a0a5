#pragma once

#include "game/scenes/GameNameChecks.h"

namespace game {

struct PlayerBaseBuilder;

/// The builder's checks, with every sprite the art provides besides the atlas: the project's own
/// sprites and the packaged textures of sprites/textures.json (their names, whether or not their
/// files load here). Gathered once per scene build.
const GameNameChecks& ArtNames(PlayerBaseBuilder& builder);

/// Adds to "PlayerBase" the item catalogue, the world items to pick up, the inventory panel and the tab
/// coordination.
void BuildItemsSection(PlayerBaseBuilder& builder);

}  // namespace game
