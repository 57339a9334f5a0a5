#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the item catalogue, the world items to pick up, the inventory panel and the tab coordination.
void BuildItemsSection(PlayerBaseBuilder& builder);

}  // namespace game
