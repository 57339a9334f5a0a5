#pragma once

// A continuing game standing at a crafting station, with short ways to find a recipe, give the
// bag its materials and play the making through in simulated time. Shared by the crafting and
// professions tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/KeyValueStore.h"
#include "game/crafting/CraftingManager.h"
#include "game/crafting/ProfessionsManager.h"
#include "tests/game/items/InventoryTestGame.h"

namespace game::test {

class CraftingTestGame : public InventoryTestGame {
public:
    explicit CraftingTestGame(engine::KeyValueStore* store = nullptr) : InventoryTestGame(store) {}

    static CraftingManager& Crafting() { return *CraftingManager::instance; }
    static ProfessionsManager& Professions() { return *ProfessionsManager::instance; }

    /// The recipe that makes `itemCode`.
    static const CraftingRecipeSO& Recipe(int itemCode) {
        for (const CraftingRecipeSO& recipe : Crafting().recipes) {
            if (recipe.recipeItemCode == itemCode) return recipe;
        }
        ADD_FAILURE() << "no recipe makes " << itemCode;
        return Crafting().recipes.front();
    }
    /// Stands at the station of the recipe with its panel open and the recipe picked.
    static void Pick(const CraftingRecipeSO& recipe) {
        Crafting().inRangeOfCraftingTable = true;
        Crafting().OpenTab(static_cast<int>(recipe.craftingType));
        Crafting().RecipeClicked(recipe);
    }
    /// Puts each material's quantity into the bag, one stack each.
    static void GiveMaterials(const CraftingRecipeSO& recipe, int extra = 0) {
        for (const RecipeMaterialSO& material : recipe.recipeMaterials)
            Put(*Inv().ReturnEmptyBagSlot(), material.materialItemCode, material.materialQuantity + extra);
    }
    /// Units of the code anywhere in the inventory.
    static int Count(int itemCode) { return Inv().ReturnItemQuantityByItemCodeInAllInventory(itemCode); }
    /// Plays one making through to its end (a little over 15 seconds).
    void PlayMaking() { h->Step(CraftingManager::kCraftingTicks * CraftingManager::kTickSeconds + 0.5f); }
};

}  // namespace game::test
