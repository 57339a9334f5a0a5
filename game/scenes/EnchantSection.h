#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds enchanting: the crystal records of the enchanting manager, the table panel with its
/// take-out question, the enchant slot on the inventory panel, and the enchanting corner the
/// home island's map places (objects "enchantTable", "enchantDecoration" and "artifact"): the
/// table with its bubble and open button, its decorations and the artifacts row. Built after the
/// items and loot sections (it needs the inventory panel and the island).
void BuildEnchantSection(PlayerBaseBuilder& builder);

}  // namespace game
