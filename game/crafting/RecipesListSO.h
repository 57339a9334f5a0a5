#pragma once

#include <string>
#include <vector>

#include "game/crafting/CraftingRecipeSO.h"

namespace game {

struct ItemsListSO;

/// The recipes of the three crafting stations, read from data/design/recipes.json.
class RecipesListSO {
public:
    /// The crafting panel's material rows: a recipe names one to this many materials.
    static constexpr size_t kMaxMaterials = 4;

    /// In file order; each station's recipes keep their order on its pages.
    std::vector<CraftingRecipeSO> recipes;

    /// Strict: a missing, unknown or mistyped field, an item code the catalogue lacks, a made
    /// item of the wrong kind for its station (the table makes weapons, armour and materials,
    /// the cauldron potions, the cooking station food), a material listed twice or made from
    /// itself, a quantity outside 1 to 99, too few or too many materials, or a profession level
    /// outside 0 to 100 throws a DataError naming the file and the JSON path.
    static RecipesListSO Load(const std::string& path, const ItemsListSO& catalogue);

    /// The recipes of one station, in file order.
    std::vector<const CraftingRecipeSO*> ReturnRecipesByType(CraftingType type) const;
};

}  // namespace game
