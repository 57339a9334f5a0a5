// The item catalogue file: a broken entry is refused with a message that names the file, the
// entry and what is wrong; the game's own catalogue is complete and every item has its texts.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/items/ItemsListSO.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;

namespace {

std::string Fixture(const std::string& name) {
    return std::string(TEST_FIXTURES_DIR) + "/items/" + name;
}

/// The pictures the fixtures may use.
struct FixtureSprites final : DesignNameChecks {
    // The fixtures are checked against this short fixed list, so they do not depend on the game's
    // own pictures. An icon outside the list is how unknown_icon.json gets refused.
    bool SpriteExists(std::string_view name) const override {
        // The transparent comparison lets the set be searched with a string_view directly, without
        // building a string for each lookup.
        static const std::set<std::string, std::less<>> known = {"icon/potion", "icon/sword", "icon/planks",
                                                                 "icon/coin"};
        return known.count(name) > 0;
    }
};

/// The message Load throws for a file, or "" when it loads.
std::string LoadError(const std::string& path) {
    // Only DataError becomes a message. Any other exception leaves the function and fails the test
    // that called it.
    try {
        ItemsListSO::Load(path, FixtureSprites{});
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

// Nested objects become dotted paths, the form the items' text keys have: {"Items": {"Bait":
// {"Name": "x"}}} gives "Items.Bait.Name". Only the ends of the tree are collected, so an empty
// object adds nothing.
void FlattenKeys(const nlohmann::json& node, const std::string& prefix, std::set<std::string>& out) {
    for (const auto& [key, value] : node.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object()) {
            FlattenKeys(value, path, out);
        } else {
            out.insert(path);
        }
    }
}

}  // namespace

TEST(ItemsListSO, AValidFileFillsEveryListAndAllItems) {
    const ItemsListSO catalogue = ItemsListSO::Load(Fixture("valid.json"), FixtureSprites{});
    // The four entries are those with codes 1, 10, 100 and 8000, looked up one by one below.
    ASSERT_EQ(catalogue.allItems.size(), 4u);
    ASSERT_EQ(catalogue.potionsItemsList.size(), 1u);
    ASSERT_EQ(catalogue.meleeWeaponsItemsList.size(), 1u);
    const ItemDef* sword = catalogue.ReturnItemByCode(100);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->itemName, "TestSword");
    EXPECT_EQ(sword->itemType, ItemType::MeleeWeapon);
    EXPECT_EQ(sword->itemRarity, ItemRarity::Rare);
    EXPECT_EQ(sword->levelReq, 3);
    EXPECT_EQ(sword->attackPower, 4);
    EXPECT_EQ(sword->itemStackQuantity, 1);
    const ItemDef* planks = catalogue.ReturnItemByCode(8000);
    EXPECT_EQ(planks->itemStackQuantity, 20) << "the default stack limit";
    EXPECT_EQ(catalogue.ReturnItemByCode(10)->itemHP, 20);
    EXPECT_EQ(catalogue.ReturnItemByCode(1)->coinsToGive, 1);
    // An unknown code gives a null pointer and no error, so callers have to check the result.
    EXPECT_EQ(catalogue.ReturnItemByCode(-1), nullptr);
}

TEST(ItemsListSO, ABrokenEntryIsRefusedNamingTheFileTheEntryAndTheFault) {
    struct Case {
        const char* file;
        // Every one of these pieces must appear somewhere in the message. The rest of the wording
        // is free to change.
        std::vector<std::string> mentions;
    };
    // The paths count list entries from 0. For a duplicate code the message must name both items,
    // since the entry at the path is only one half of the clash.
    const Case cases[] = {
        {"duplicate_code.json", {"/materialItemsList/0", "code 100", "TestPlanks", "TestSword"}},
        {"unknown_field.json", {"/potionsItemsList/0/itemColour", "TestPotion", "not a field"}},
        {"missing_field.json", {"/meleeWeaponsItemsList/0/attackPower", "missing"}},
        {"unknown_icon.json", {"/materialItemsList/0/icon", "icon/no_such_picture", "TestPlanks"}},
        {"wrong_kind.json", {"/foodItemsList/0/itemType", "Potion", "foodItemsList", "TestPotion"}},
        {"unknown_rarity.json",
         {"/meleeWeaponsItemsList/0/itemRarity", "\"Mythic\" is not a member of ItemRarity"}},
    };
    for (const Case& c : cases) {
        const std::string message = LoadError(Fixture(c.file));
        // An empty message means the broken file was accepted, and searching it for the pieces
        // would add nothing.
        ASSERT_FALSE(message.empty()) << c.file << " loaded";
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        for (const std::string& part : c.mentions)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(ItemsListSO, TheGamesCatalogueHasEveryItemWithItsTextsInEveryLanguage) {
    const std::string data = GameHarness::DataDir();
    // FixtureSprites knows just four pictures, so it is not used for the game's own file.
    const ItemsListSO catalogue = ItemsListSO::Load(data + "/design/items.json", {});
    // The count is exact, so adding or removing an item means changing it here as well.
    EXPECT_EQ(catalogue.allItems.size(), 261u);

    struct Range {
        int first, last;
        ItemType type;
    };
    // Both ends of a range belong to it. Together the ranges cover 206 codes, so the other 55 of
    // the 261 items are not checked for their type here, but their texts are checked below.
    const Range ranges[] = {
        {1, 3, ItemType::Coin},
        {10, 18, ItemType::Potion},
        {30, 47, ItemType::Food},
        {100, 116, ItemType::MeleeWeapon},
        {150, 161, ItemType::RangeWeapon},
        {200, 211, ItemType::Armor},
        {350, 355, ItemType::Material},
        {5000, 5009, ItemType::Material},
        {6000, 6002, ItemType::Material},
        {9000, 9003, ItemType::Material},
        {9500, 9502, ItemType::Material},
        {70, 78, ItemType::Food},
        {7100, 7199, ItemType::Material},
    };
    for (const Range& r : ranges) {
        for (int code = r.first; code <= r.last; ++code) {
            const ItemDef* item = catalogue.ReturnItemByCode(code);
            ASSERT_NE(item, nullptr) << "code " << code;
            EXPECT_EQ(item->itemType, r.type) << "code " << code;
        }
    }
    // The codes the game's own rules name.
    EXPECT_EQ(catalogue.ReturnItemByCode(8011)->itemName, "Diamond");
    EXPECT_EQ(catalogue.ReturnItemByCode(8027)->itemName, "Bait");
    // The placing tests rely on this limit when they fill the bag with axes.
    for (const ItemDef& tool : catalogue.farmingTools) EXPECT_EQ(tool.itemStackQuantity, 1) << tool.itemName;
    for (const ItemDef& seed : catalogue.farmingSeeds) EXPECT_TRUE(seed.isFarmingSeeds) << seed.itemName;

    for (const char* language : {"English", "Thai"}) {
        // The set starts empty for each language, so a key found in one file cannot hide its
        // absence from the other.
        std::set<std::string> keys;
        FlattenKeys(JsonFile::ParseFile(data + "/locale/" + language + ".json"), "", keys);
        for (const ItemDef& item : catalogue.allItems) {
            EXPECT_TRUE(keys.count(item.localNameKey)) << language << " lacks " << item.localNameKey;
            EXPECT_TRUE(keys.count(item.localDescKey)) << language << " lacks " << item.localDescKey;
            // The key must be built from the item's own name, as in "Items.Bait.Name" for Bait, so
            // renaming an item means renaming its entries in both language files.
            EXPECT_EQ(item.localNameKey, "Items." + item.itemName + ".Name");
        }
    }
}
