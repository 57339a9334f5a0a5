/*
 * Reads the recipe file into a list of checked recipes and picks out those of one station. Load
 * opens the file and hands each entry to ReadRecipe, which reads the station first, then the made
 * item, the level and the materials. The JSON gives item codes alone; names, name keys and icons
 * are taken from the catalogue, so the catalogue has to be filled before Load runs. A failed check
 * ends the load through Fail, so a recipe joins the list after passing its checks.
 */
#include "game/crafting/RecipesListSO.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"
#include "game/items/ItemsListSO.h"

using namespace engine;

namespace game {
namespace {

constexpr int kMaxQuantity = 99;
constexpr int kMaxProfessionLevel = 100;

bool IsMadeAt(CraftingType station, ItemType made) {
    switch (station) {
        case CraftingType::CraftingTable:
            return made == ItemType::MeleeWeapon || made == ItemType::RangeWeapon ||
                   made == ItemType::Armor || made == ItemType::Material;
        case CraftingType::BrewingCauldron:
            return made == ItemType::Potion;
        case CraftingType::Cooking:
            return made == ItemType::Food;
        case CraftingType::None:
            return false;
    }
    // Reached by a value that matches no case above; such a station makes nothing.
    return false;
}

const ItemDef& CatalogueItem(const JsonReader& reader, const char* key, const ItemsListSO& catalogue) {
    // The range starts at 0 and ends at INT32_MAX, so a negative code is refused here and the cast
    // to int loses nothing.
    const int code = static_cast<int>(reader.RequiredInteger(key, 0, INT32_MAX));
    const ItemDef* item = catalogue.ReturnItemByCode(code);
    // Fail must not return: the dereference below relies on it when the lookup gave null.
    if (!item) reader.Fail(key, fmt::format("there is no item {} in the catalogue", code));
    return *item;
}

RecipeMaterialSO ReadMaterial(const JsonReader& reader, const ItemsListSO& catalogue) {
    reader.AllowOnly({"materialItemCode", "materialQuantity"});
    const ItemDef& item = CatalogueItem(reader, "materialItemCode", catalogue);
    RecipeMaterialSO material;
    material.materialItemCode = item.itemCode;
    material.materialName = item.itemName;
    material.nameKey = item.localNameKey;
    material.materialSpriteName = item.icon;
    material.materialQuantity = static_cast<int>(reader.RequiredInteger("materialQuantity", 1, kMaxQuantity));
    return material;
}

CraftingRecipeSO ReadRecipe(const JsonReader& reader, const ItemsListSO& catalogue) {
    reader.AllowOnly({"craftingType", "recipeItemCode", "profLvlReq", "recipeMaterials"});
    CraftingRecipeSO recipe;
    recipe.craftingType = ReadEnum<CraftingType>(reader, "craftingType", "CraftingType");
    if (recipe.craftingType == CraftingType::None)
        reader.Fail("craftingType", "a recipe belongs to a station");
    // The station has to be known by now, because the kind of the made item is judged against it.
    // A sword under the cauldron fails here, as the cauldron takes potions alone.
    const ItemDef& made = CatalogueItem(reader, "recipeItemCode", catalogue);
    if (!IsMadeAt(recipe.craftingType, made.itemType)) {
        reader.Fail("recipeItemCode", fmt::format("{} is a {}, which the {} does not make", made.itemName,
                                                  EnumName(made.itemType), EnumName(recipe.craftingType)));
    }
    recipe.recipeItemCode = made.itemCode;
    recipe.recipeName = made.itemName;
    recipe.nameKey = made.localNameKey;
    recipe.recipeSpriteName = made.icon;
    recipe.profLvlReq = static_cast<int>(reader.RequiredInteger("profLvlReq", 0, kMaxProfessionLevel));

    const auto materials = reader.Array("recipeMaterials", true);
    // Checked before any entry is read, so an empty list or one of five is reported against the
    // list itself and not against a material.
    if (materials.empty() || materials.size() > RecipesListSO::kMaxMaterials) {
        reader.Fail("recipeMaterials", fmt::format("expected 1 to {} materials, found {}",
                                                   RecipesListSO::kMaxMaterials, materials.size()));
    }
    // Starts empty for each recipe, so two recipes may share a material. With codes 12, 7, 12 the
    // third insert finds 12 present and the error points at the third entry.
    std::set<int> seen;
    for (const auto& [value, path] : materials) {
        // A reader with the entry's own path makes an error name the material, not just the recipe
        // around it.
        const JsonReader material(*value, reader.File(), path);
        RecipeMaterialSO read = ReadMaterial(material, catalogue);
        if (read.materialItemCode == recipe.recipeItemCode)
            material.Fail("materialItemCode", "a recipe cannot use the item it makes");
        if (!seen.insert(read.materialItemCode).second)
            material.Fail("materialItemCode", fmt::format("item {} is listed twice", read.materialItemCode));
        recipe.recipeMaterials.push_back(std::move(read));
    }
    return recipe;
}

}  // namespace

RecipesListSO RecipesListSO::Load(const std::string& path, const ItemsListSO& catalogue) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"recipes"});
    RecipesListSO list;
    for (const auto& [value, entryPath] : root.Array("recipes", true)) {
        const JsonReader reader(*value, path, entryPath);
        list.recipes.push_back(ReadRecipe(reader, catalogue));
    }
    return list;
}

// The pointers lead into `recipes` of this list: they dangle once the list is destroyed or its
// vector grows. The result is empty when the station has no recipe.
std::vector<const CraftingRecipeSO*> RecipesListSO::ReturnRecipesByType(CraftingType type) const {
    std::vector<const CraftingRecipeSO*> found;
    for (const CraftingRecipeSO& recipe : recipes) {
        if (recipe.craftingType == type) found.push_back(&recipe);
    }
    return found;
}

}  // namespace game
