#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds crafting: the crafting manager with the recipes of data/design/recipes.json, the
/// crafting panel with its recipe pages, preview, material rows and progress bar, its open
/// button, the three stations the home island's map places (objects "craftingStation" with
/// "craftingNum" 0 table, 1 cauldron, 2 cooking) with their bubbles, and the professions page
/// on the character panel. Built after the items and character panel sections.
void BuildCraftingSection(PlayerBaseBuilder& builder);

}  // namespace game
