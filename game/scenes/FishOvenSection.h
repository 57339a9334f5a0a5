#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the fish oven: its manager on the fishing manager's object, the oven at the fishing hut
/// (the home island map's point of type "fishOven") with its emote button, and the oven's
/// panel with the fish list, the recipes, the cooking bar and the help panel. Runs after the
/// save section, which creates the fishing manager's object.
void BuildFishOvenSection(PlayerBaseBuilder& builder);

}  // namespace game
