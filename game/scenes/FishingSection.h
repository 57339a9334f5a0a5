#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Fishing: the minigame beside the fishing manager with its tuning (data/design/fishing.json)
/// for the build's platform, the minigame and loot panels, and the fishing spots the home
/// island's map places (objects of type "fishingSpot") with their ripples. Built after the
/// items section: the catch pool is checked against the catalogue.
void BuildFishingSection(PlayerBaseBuilder& builder);

}  // namespace game
