#pragma once

namespace game {

struct PlayerBaseBuilder;

/// The loot manager with its groups and templates, and the loot chests the home island's map
/// places (objects of type "lootChest"). Built after the items section: it needs the catalogue.
void BuildLootSection(PlayerBaseBuilder& builder);

}  // namespace game
