// The recipes design data: the game's file loads with recipes for every station, and a broken
// recipe is an error naming the file, the JSON path and what is wrong.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/crafting/RecipesListSO.h"
#include "game/items/ItemsListSO.h"
#include "harness/GameHarness.h"
#include "tests/engine/storage/TempDir.h"

using namespace game;
using Json = nlohmann::json;

namespace {

// Loads the recipes through RecipesListSO::Load, first as the game has them and then once for each
// deliberate breakage. A breakage edits a parsed copy of the real file, which is written to a
// temporary folder and must be refused with a DataError. Recipes are checked against the real item
// catalogue, so the tests lean on both design files. The indices 0 to 5 used in the breakages
// follow the order of recipes in the real file.
std::string DesignFile(const char* name) {
    return GameHarness::DataDir() + "/design/" + name;
}

const ItemsListSO& Catalogue() {
    // A function-local static is loaded on the first call and shared afterwards, so the many loads
    // below parse the items only once.
    static const ItemsListSO catalogue = ItemsListSO::Load(DesignFile("items.json"), DesignNameChecks{});
    return catalogue;
}

}  // namespace

TEST(RecipesDesignData, TheGameFileGivesEveryStationRecipesItCanMake) {
    const RecipesListSO list = RecipesListSO::Load(DesignFile("recipes.json"), Catalogue());
    for (CraftingType station :
         {CraftingType::CraftingTable, CraftingType::BrewingCauldron, CraftingType::Cooking}) {
        const auto recipes = list.ReturnRecipesByType(station);
        EXPECT_FALSE(recipes.empty()) << EnumName(station);
        // The first page holds a recipe that a new character can make.
        ASSERT_FALSE(recipes.empty());
        // Calling front() on an empty list is undefined, which is why the test stops above when
        // there are no recipes.
        EXPECT_EQ(recipes.front()->profLvlReq, 0) << EnumName(station);
    }
    for (const CraftingRecipeSO& recipe : list.recipes) {
        EXPECT_FALSE(recipe.nameKey.empty()) << recipe.recipeName;
        for (const RecipeMaterialSO& material : recipe.recipeMaterials)
            EXPECT_FALSE(material.nameKey.empty()) << recipe.recipeName << ": " << material.materialName;
    }
}

TEST(RecipesDesignData, ABrokenRecipeNamesTheFileAndThePlace) {
    struct Breakage {
        const char* what;
        std::function<void(Json&)> change;
        // Searched for as a plain substring, so it may be a JSON path, a field name or a few
        // words. A path to a list also matches a message about an entry inside that list.
        const char* mentions;
    };
    // The changes index into the real data. On a non-const array nlohmann's operator[] fills up to
    // a missing index with nulls, so a file with fewer recipes would be broken in another way than
    // the case describes.
    const Breakage breakages[] = {
        {"an unknown made item", [](Json& j) { j["recipes"][0]["recipeItemCode"] = 4242; },
         "/recipes/0/recipeItemCode"},
        {"a potion at the crafting table", [](Json& j) { j["recipes"][0]["recipeItemCode"] = 10; },
         "does not make"},
        {"an unknown material",
         [](Json& j) { j["recipes"][1]["recipeMaterials"][0]["materialItemCode"] = 4242; },
         "/recipes/1/recipeMaterials/0/materialItemCode"},
        {"no quantity", [](Json& j) { j["recipes"][2]["recipeMaterials"][0].erase("materialQuantity"); },
         "/recipes/2/recipeMaterials/0/materialQuantity"},
        {"a quantity of 0", [](Json& j) { j["recipes"][2]["recipeMaterials"][0]["materialQuantity"] = 0; },
         "/recipes/2/recipeMaterials/0/materialQuantity"},
        {"a material twice",
         [](Json& j) {
             auto& materials = j["recipes"][3]["recipeMaterials"];
             materials.push_back(materials[0]);
         },
         "listed twice"},
        {"five materials",
         [](Json& j) {
             auto& materials = j["recipes"][3]["recipeMaterials"];
             // Four are added to those already there, so a recipe with one material ends up with
             // five.
             for (int code : {8040, 8041, 8042, 8043})
                 materials.push_back({{"materialItemCode", code}, {"materialQuantity", 1}});
         },
         "/recipes/3/recipeMaterials"},
        {"no materials", [](Json& j) { j["recipes"][3]["recipeMaterials"] = Json::array(); },
         "/recipes/3/recipeMaterials"},
        {"a level above the top", [](Json& j) { j["recipes"][4]["profLvlReq"] = 101; },
         "/recipes/4/profLvlReq"},
        {"an unknown station", [](Json& j) { j["recipes"][4]["craftingType"] = "Forge"; },
         "/recipes/4/craftingType"},
        {"an unknown field", [](Json& j) { j["recipes"][5]["time"] = 3; }, "time"},
    };
    engine::testing::TempDir dir;
    for (const Breakage& b : breakages) {
        // Parsed afresh in each round, so that one breakage never carries over into the next.
        Json json = engine::JsonFile::ParseFile(DesignFile("recipes.json"));
        b.change(json);
        const std::string file = dir.Write("recipes.json", json.dump(2));
        try {
            RecipesListSO::Load(file, Catalogue());
            // Reached only when the load returned normally. Without it a loader that accepts
            // broken data would pass unnoticed.
            ADD_FAILURE() << "loaded: " << b.what;
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << b.what << ": " << message;
            EXPECT_NE(message.find(b.mentions), std::string::npos) << b.what << ": " << message;
        }
    }
}
