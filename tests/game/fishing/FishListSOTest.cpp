// The fishing book's design data: the game's hundred fish and their pages, and the messages a
// broken fish.json gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/fishing/FishListSO.h"
#include "game/items/ItemsListSO.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;
using Json = nlohmann::json;

namespace {

// Writes the document to a temporary file and returns the loader's error text, or an empty string
// when it loads. The unnamed stream is destroyed at the end of its statement, which flushes and
// closes the file before Load opens it. Exceptions other than DataError are not caught and fail
// the test.
std::string LoadError(const Json& document) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "isleborn-fish-test.json";
    std::ofstream(path) << document.dump();
    try {
        FishListSO::Load(path.string(), {});
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(FishListSO, TheGamesBookHasAHundredCatalogueFishOnTenPagesEachOnce) {
    const std::string data = GameHarness::DataDir();
    const FishListSO book = FishListSO::Load(data + "/design/fish.json", {});
    const ItemsListSO catalogue = ItemsListSO::Load(data + "/design/items.json", {});
    // A fatal check, because the loop below indexes the first five records directly.
    ASSERT_EQ(book.allFishArr.size(), 100u);
    // The first fish keep the names saved games know them by.
    const char* firstNames[] = {"Fish_Carp", "Fish_Perch", "Fish_Trout", "Fish_Salmon", "Fish_Pufferfish"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(book.allFishArr[static_cast<size_t>(i)].fishName, firstNames[i]);
        // Codes run in step with the positions: index 0 is 7100 and index 4 is 7104.
        EXPECT_EQ(book.allFishArr[static_cast<size_t>(i)].itemCode, 7100 + i);
    }
    std::set<int> codes;
    for (const FishSO& fish : book.allFishArr) {
        // Each book entry must resolve to a catalogue item. The null check is fatal because the
        // following lines read through the pointer.
        const ItemDef* item = catalogue.ReturnItemByCode(fish.itemCode);
        ASSERT_NE(item, nullptr) << fish.fishName;
        EXPECT_EQ(fish.fishNameLocalKey, item->localNameKey) << fish.fishName;
        // The insert reports false when the code is already in the set, so two fish sharing one
        // item fail here.
        EXPECT_TRUE(codes.insert(fish.itemCode).second) << fish.fishName;
        // A cookable fish cooks into food dishes.
        EXPECT_EQ(item->isCookableFish, !item->possibleFoodItemCode.empty()) << fish.fishName;
        for (int dish : item->possibleFoodItemCode)
            EXPECT_EQ(catalogue.ReturnItemByCode(dish)->itemType, ItemType::Food) << fish.fishName;
    }
    ASSERT_EQ(book.pages.size(), 10u);
    size_t shown = 0;
    for (size_t i = 0; i < book.pages.size(); ++i) {
        // Page numbers count from 1 while the array counts from 0, so the page at index 9 must
        // carry number 10.
        EXPECT_EQ(book.pages[i].pageNum, static_cast<int>(i) + 1);
        shown += book.pages[i].fishInPageArr.size();
    }
    // A sum alone would not rule out a repeated fish. It proves that each fish is shown once
    // because the loader also rejects a fish placed on two pages and a page naming an unknown
    // fish, as the next test checks.
    EXPECT_EQ(shown, 100u);
}

TEST(FishListSO, ABrokenFileNamesItsPathAndWhatIsWrong) {
    const Json fish = {{"fishName", "Fish_Carp"},
                       {"itemCode", 7100},
                       {"fishNameLocalKey", "Items.Carp.Name"},
                       {"fishFoundSprite", "item/fish/carp"},
                       {"fishNotFoundSprite", "item/fish_shadow/carp"},
                       {"region", "HomeShore"}};
    const Json page = {{"pageNameLocalKey", "Fishing.Page.Shore"}, {"pageNum", 1}, {"fish", {"Fish_Carp"}}};
    // The inner braces around a single value make one-element arrays, which is why the changes
    // below address the fish and the page through index 0.
    const Json good = {{"fish", {fish}}, {"pages", {page}}};
    // The unchanged document must load without error; otherwise a case below could pass because of
    // a fault it did not introduce.
    EXPECT_EQ(LoadError(good), "");
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* path;
        const char* problem;
    };
    // Each case breaks one thing and gives the place and the words the message must contain. An
    // appended duplicate is reported at its own position, index 1, not at the first occurrence.
    // For the erased picture the field's name is enough.
    const Case cases[] = {
        {"unknown fish on a page", [](Json& j) { j["pages"][0]["fish"][0] = "Fish_Shark"; },
         "/pages/0/fish/0", "Fish_Shark"},
        {"a fish on two pages", [](Json& j) { j["pages"][0]["fish"].push_back("Fish_Carp"); },
         "/pages/0/fish/1", "on a page already"},
        {"a region that is not one", [](Json& j) { j["fish"][0]["region"] = "Moon"; }, "/fish/0/region",
         "Moon"},
        {"two fish of one name", [](Json& j) { j["fish"].push_back(j["fish"][0]); }, "/fish/1/fishName",
         "another fish"},
        {"a missing picture", [](Json& j) { j["fish"][0].erase("fishNotFoundSprite"); }, "fishNotFoundSprite",
         "missing"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy, so changes do not pile up from one case to the
        // next.
        Json broken = good;
        c.change(broken);
        const std::string message = LoadError(broken);
        EXPECT_NE(message.find("isleborn-fish-test.json"), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.path), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << c.what << ": " << message;
    }
}
