#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace engine {
class Sprite;
}

namespace game {

/// One material of a recipe: the item and how many units one making consumes. Its name key and
/// picture are the catalogue item's.
struct RecipeMaterialSO {
    std::string materialName;
    std::string nameKey;
    int materialQuantity = 1;
    int materialItemCode = -1;
    std::string materialSpriteName;
    /// Atlas-owned; set when the game is built.
    const engine::Sprite* materialSprite = nullptr;
};

/// One recipe of a crafting station: the item it makes, its materials in display order and the
/// level of the station's profession it needs. Its name key and picture are the made item's.
struct CraftingRecipeSO {
    CraftingType craftingType = CraftingType::CraftingTable;
    std::string recipeName;
    std::string nameKey;
    std::string recipeSpriteName;
    /// Atlas-owned; set when the game is built.
    const engine::Sprite* recipeSprite = nullptr;
    int recipeItemCode = -1;
    std::vector<RecipeMaterialSO> recipeMaterials;
    int profLvlReq = 0;
};

}  // namespace game
