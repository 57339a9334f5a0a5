/*
 * Reads the item catalogue from a JSON file, checks it strictly, and offers lookup by item code.
 * Load walks the category lists in the order of kLists, turns each entry into an ItemDef through
 * ReadItem, and stores one copy in its category list and one in allItems. Dish codes are checked
 * after all lists are read, since they may point at any entry. The loaded items carry icon names
 * but no pictures, so ResolveSprites must run before itemSprite is used. A broken rule is reported
 * through the reader with its place in the file.
 */
#include "game/items/ItemsListSO.h"

#include <fmt/format.h>

#include <climits>
#include <map>
#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/ReadEnum.h"

using namespace engine;

namespace game {
namespace {

using Json = nlohmann::json;
// A strict reader of one JSON object that names the file and JSON pointer in its errors.
using Reader = JsonReader;

// The limits also bound fields beyond their names: coinsToGive uses the price limit, and itemHP
// and bonusValue use the statistic limit. Each of the four fits in an int, which ReadInt's cast
// depends on.
constexpr int64_t kMaxPrice = 1000000;
constexpr int64_t kMaxStat = 10000;
constexpr int64_t kMaxLevel = 100;
constexpr int64_t kMaxSeconds = 3600;

/// One category list of the file: its key, the vector it fills and the kind its items must be.
struct ListSpec {
    const char* key;
    // A pointer to member, so one table can serve whichever catalogue object Load is filling.
    std::vector<ItemDef> ItemsListSO::*list;
    ItemType type;
};

// The order here is the order of allItems, and it decides which of two clashing items is reported
// as the second. A new category must also be added to the allowed keys in Load and to the vectors
// in ResolveSprites, or its file key is refused or its pictures stay null.
constexpr ListSpec kLists[] = {
    {"potionsItemsList", &ItemsListSO::potionsItemsList, ItemType::Potion},
    {"foodItemsList", &ItemsListSO::foodItemsList, ItemType::Food},
    {"meleeWeaponsItemsList", &ItemsListSO::meleeWeaponsItemsList, ItemType::MeleeWeapon},
    {"rangeWeaponsItemsList", &ItemsListSO::rangeWeaponsItemsList, ItemType::RangeWeapon},
    {"armorItemsList", &ItemsListSO::armorItemsList, ItemType::Armor},
    {"resourcesItemsList", &ItemsListSO::resourcesItemsList, ItemType::Material},
    {"fishItemsList", &ItemsListSO::fishItemsList, ItemType::Material},
    {"reputationItemsList", &ItemsListSO::reputationItemsList, ItemType::Material},
    {"materialItemsList", &ItemsListSO::materialItemsList, ItemType::Material},
    {"farmingTools", &ItemsListSO::farmingTools, ItemType::Material},
    {"farmingSeeds", &ItemsListSO::farmingSeeds, ItemType::Material},
    {"coinsItemsList", &ItemsListSO::coinsItemsList, ItemType::Coin},
};

// Fields every item has, and those that belong to some kinds only.
const std::set<std::string> kCommonFields = {
    "itemCode", "itemName",     "itemDescription", "itemType",  "itemRarity",
    "icon",     "localNameKey", "localDescKey",    "itemValue", "itemStackQuantity"};
// Both itemHP and the bonus pair are listed, although one item may not have both; ReadConsumable
// settles which of them applies.
const std::set<std::string> kConsumableFields = {"levelReq", "consumableBonusType", "itemHP", "bonusValue",
                                                 "bonusDuration"};
const std::set<std::string> kWeaponFields = {"levelReq", "attackPower", "attackSpeed"};
const std::set<std::string> kArmorFields = {"levelReq", "armorAmount"};
// There is no levelReq here or among the coin fields, so a material or coin that gives one is
// refused and its level stays 0.
const std::set<std::string> kMaterialFields = {"isCookableFish", "possibleFoodItemCode", "isFarmingTool",
                                               "isFarmingSeeds"};
const std::set<std::string> kCoinFields = {"coinsToGive"};

const std::set<std::string>& KindFields(ItemType type) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::set<std::string> none;
    switch (type) {
        case ItemType::Potion:
        case ItemType::Food:
            return kConsumableFields;
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
            return kWeaponFields;
        case ItemType::Armor:
            return kArmorFields;
        case ItemType::Material:
            return kMaterialFields;
        case ItemType::Coin:
            return kCoinFields;
        default:
            return none;
    }
}

int ReadInt(const Reader& reader, std::string_view key, int64_t min, int64_t max) {
    // The reader checks the range in 64 bits before the cast, so `max` must not exceed INT32_MAX
    // or a value could be cut.
    return static_cast<int>(reader.RequiredInteger(key, min, max));
}

std::string RequiredText(const Reader& reader, std::string_view key) {
    std::string text = reader.RequiredString(key);
    // A key that is present but holds \"\" is refused as well, so these texts can be relied on not
    // to be blank.
    if (text.empty()) reader.Fail(key, "must not be empty");
    return text;
}

/// Every key of the entry must be a common field or one of its kind's.
void CheckFields(const Reader& reader, const Json& entry, ItemType type, const std::string& itemName) {
    // Without this check a misspelt optional key would go unnoticed and its default would be used,
    // for example a stack size of 20.
    const std::set<std::string>& kind = KindFields(type);
    for (const auto& [key, value] : entry.items()) {
        if (kCommonFields.count(key) || kind.count(key)) continue;
        // Separates two mistakes for the message: attackPower on a potion is a real field on the
        // wrong kind, while a misspelt name is no field at all.
        bool elsewhere = kConsumableFields.count(key) || kWeaponFields.count(key) ||
                         kArmorFields.count(key) || kMaterialFields.count(key) || kCoinFields.count(key);
        reader.Fail(
            key, elsewhere ? fmt::format("does not apply to {} items (item \"{}\")", EnumName(type), itemName)
                           : fmt::format("is not a field of an item (item \"{}\")", itemName));
    }
}

// Requires the fields that match the effect and refuses those that do not, which CheckFields
// cannot do because it knows only the kind. The item's name and type must already be set, as the
// messages use them.
void ReadConsumable(const Reader& reader, ItemDef& item) {
    item.levelReq = ReadInt(reader, "levelReq", 0, kMaxLevel);
    item.consumableBonusType =
        ReadEnum<ConsumableBonusType>(reader, "consumableBonusType", "ConsumableBonusType");
    if (item.consumableBonusType == ConsumableBonusType::None) {
        reader.Fail("consumableBonusType", fmt::format("a {} must have an effect (item \"{}\")",
                                                       EnumName(item.itemType), item.itemName));
    }
    // A healing item needs itemHP of at least 1 and keeps bonusValue and bonusDuration at 0.
    if (item.consumableBonusType == ConsumableBonusType::RestoreHP) {
        item.itemHP = ReadInt(reader, "itemHP", 1, kMaxStat);
        for (const char* key : {"bonusValue", "bonusDuration"}) {
            if (reader.Has(key)) reader.Fail(key, "does not apply to a RestoreHP item (it heals by itemHP)");
        }
    } else {
        // A timed bonus is the reverse case: itemHP must be absent and stays 0, while value and
        // duration must each be at least 1.
        if (reader.Has("itemHP")) reader.Fail("itemHP", "applies to RestoreHP items only");
        item.bonusValue = ReadInt(reader, "bonusValue", 1, kMaxStat);
        item.bonusDuration = ReadInt(reader, "bonusDuration", 1, kMaxSeconds);
    }
}

ItemDef ReadItem(const Reader& reader, const Json& entry, const ListSpec& list) {
    ItemDef item;
    // The name is read first so that later errors can say which item they concern.
    item.itemName = RequiredText(reader, "itemName");
    item.itemType = ReadEnum<ItemType>(reader, "itemType", "ItemType");
    // Checked before the fields, so an item in the wrong list is reported as such and not as a
    // series of fields that do not apply.
    if (item.itemType != list.type) {
        reader.Fail("itemType",
                    fmt::format("\"{}\" cannot be in {}, which holds {} items (item \"{}\")",
                                EnumName(item.itemType), list.key, EnumName(list.type), item.itemName));
    }
    CheckFields(reader, entry, item.itemType, item.itemName);
    // The lower limit of 0 keeps -1 free as the mark of an empty slot.
    item.itemCode = ReadInt(reader, "itemCode", 0, INT32_MAX);
    item.itemDescription = reader.String("itemDescription", "");
    item.itemRarity = ReadEnum<ItemRarity>(reader, "itemRarity", "ItemRarity");
    item.icon = RequiredText(reader, "icon");
    item.localNameKey = RequiredText(reader, "localNameKey");
    item.localDescKey = RequiredText(reader, "localDescKey");
    item.itemValue = ReadInt(reader, "itemValue", 0, kMaxPrice);
    // Optional, with a default equal to the one in ItemDef; a change to one should be made to the
    // other.
    item.itemStackQuantity = static_cast<int>(reader.Integer("itemStackQuantity", 1, 999, 20));

    // Fields that belong to other kinds are not read here and keep their ItemDef defaults.
    switch (item.itemType) {
        case ItemType::Potion:
        case ItemType::Food:
            ReadConsumable(reader, item);
            break;
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
            item.levelReq = ReadInt(reader, "levelReq", 0, kMaxLevel);
            item.attackPower = ReadInt(reader, "attackPower", 0, kMaxStat);
            item.attackSpeed = ReadInt(reader, "attackSpeed", 0, kMaxStat);
            break;
        case ItemType::Armor:
            item.levelReq = ReadInt(reader, "levelReq", 0, kMaxLevel);
            item.armorAmount = ReadInt(reader, "armorAmount", 0, kMaxStat);
            break;
        case ItemType::Coin:
            item.coinsToGive = ReadInt(reader, "coinsToGive", 1, kMaxPrice);
            break;
        case ItemType::Material:
            item.isCookableFish = reader.Boolean("isCookableFish", false);
            item.isFarmingTool = reader.Boolean("isFarmingTool", false);
            item.isFarmingSeeds = reader.Boolean("isFarmingSeeds", false);
            for (const auto& [value, path] : reader.Array("possibleFoodItemCode", false)) {
                // The type test must come first, because get on a string would raise the JSON
                // library's own error without this path. A number such as 3.0 is refused too,
                // since it is stored as a float.
                if (!value->is_number_integer() || value->get<int64_t>() < 0 ||
                    value->get<int64_t>() > INT32_MAX)
                    reader.FailAt(path, "must be an item code (a whole number from 0)");
                // Whether the code belongs to a real item is not known yet; Load checks that once
                // it has read the whole file.
                item.possibleFoodItemCode.push_back(value->get<int>());
            }
            break;
        default:
            // No row of kLists has such a type, so the comparison with list.type stops these items
            // earlier. This catches a list added with a type that has no case above.
            reader.Fail("itemType", fmt::format("{} items are not kept in the catalogue (item \"{}\")",
                                                EnumName(item.itemType), item.itemName));
    }
    return item;
}

/// Checks the flags a list asks of its items.
void CheckListFlags(const Reader& reader, const ItemDef& item, const ListSpec& list) {
    // A std::string, so that the comparisons below look at the text and not at pointer values.
    const std::string key = list.key;
    if (key == "farmingTools" && !item.isFarmingTool)
        reader.Fail("isFarmingTool",
                    fmt::format("must be true for a farm tool (item \"{}\")", item.itemName));
    if (key == "farmingSeeds" && !item.isFarmingSeeds)
        reader.Fail("isFarmingSeeds", fmt::format("must be true for a seed (item \"{}\")", item.itemName));
    // The reverse of the two tests above. Together they make each flag true exactly for the items
    // of its own list, so code can go by the flag or by the list.
    if (key != "farmingTools" && item.isFarmingTool)
        reader.Fail("isFarmingTool",
                    fmt::format("farm tools belong in farmingTools (item \"{}\")", item.itemName));
    if (key != "farmingSeeds" && item.isFarmingSeeds)
        reader.Fail("isFarmingSeeds",
                    fmt::format("seeds belong in farmingSeeds (item \"{}\")", item.itemName));
}

}  // namespace

ItemsListSO ItemsListSO::Load(const std::string& path, const DesignNameChecks& checks) {
    const Json document = JsonFile::ParseFile(path);
    Reader root(document, path, "");
    // Refuses unknown keys at the top level, so a misspelt list name is an error instead of an
    // ignored list.
    root.AllowOnly({"potionsItemsList", "foodItemsList", "meleeWeaponsItemsList", "rangeWeaponsItemsList",
                    "armorItemsList", "resourcesItemsList", "fishItemsList", "reputationItemsList",
                    "materialItemsList", "farmingTools", "farmingSeeds", "coinsItemsList"});

    ItemsListSO catalogue;
    std::map<int, std::string> codes;  // code -> where it was first used
    std::map<std::string, std::string> names;
    // A dish code waiting to be checked, with the path of its array element so that a late error
    // still points at the exact place.
    struct Reference {
        std::string path;
        std::string itemName;
        int code;
    };
    std::vector<Reference> references;

    for (const ListSpec& list : kLists) {
        for (const auto& [value, entryPath] : root.Array(list.key, true)) {
            if (!value->is_object()) root.FailAt(entryPath, "must be an item (a JSON object)");
            // Carries the entry's own path, so errors from ReadItem name the entry and not just
            // the file.
            Reader reader(*value, path, entryPath);
            ItemDef item = ReadItem(reader, *value, list);
            CheckListFlags(reader, item, list);
            const std::string where = fmt::format("\"{}\" at {}", item.itemName, entryPath);
            // When the code is taken, emplace changes nothing and `it` points at the first user,
            // which the message then quotes.
            if (auto [it, added] = codes.emplace(item.itemCode, where); !added) {
                reader.Fail("itemCode", fmt::format("code {} of \"{}\" is already used by {}", item.itemCode,
                                                    item.itemName, it->second));
            }
            // Stacking matches items by name, so two items of one name would merge in a slot.
            if (auto [it, added] = names.emplace(item.itemName, entryPath); !added) {
                reader.Fail("itemName", fmt::format("\"{}\" is already the name of the item at {}",
                                                    item.itemName, it->second));
            }
            // Tests the name only; itemSprite remains null until ResolveSprites.
            if (!checks.SpriteExists(item.icon)) {
                reader.Fail("icon", fmt::format("\"{}\" is not a sprite of the game's art (item \"{}\")",
                                                item.icon, item.itemName));
            }
            // Must run before the item is moved into allItems below, which empties its vector.
            for (size_t i = 0; i < item.possibleFoodItemCode.size(); ++i) {
                references.push_back({fmt::format("{}/possibleFoodItemCode/{}", entryPath, i), item.itemName,
                                      item.possibleFoodItemCode[i]});
            }
            (catalogue.*list.list).push_back(item);
            // The category list has just taken a copy, so the two are independent: a later change
            // to one does not show in the other. `item` must not be read after this move.
            catalogue.allItems.push_back(std::move(item));
        }
    }
    // Runs after all lists because a fish may name a dish that stands anywhere in the file;
    // checking at once would refuse a code that is read later.
    for (const Reference& reference : references) {
        if (!codes.count(reference.code)) {
            root.FailAt(reference.path,
                        fmt::format("code {} of a dish of \"{}\" is not an item of the catalogue",
                                    reference.code, reference.itemName));
        }
    }
    return catalogue;
}

void ItemsListSO::ResolveSprites(SpriteAtlas& atlas) {
    auto resolve = [&](std::vector<ItemDef>& items) {
        for (ItemDef& item : items) {
            const Sprite* sprite = atlas.Find(item.icon);
            // An icon that the atlas does not have gets the atlas's missing picture, so itemSprite
            // is not null after this call. The atlas owns the sprites and must outlive their use
            // here.
            item.itemSprite = sprite ? sprite : &atlas.Missing();
        }
    };
    // allItems and the category lists hold separate copies, so each vector has to be resolved.
    for (std::vector<ItemDef>* items :
         {&allItems, &potionsItemsList, &foodItemsList, &meleeWeaponsItemsList, &rangeWeaponsItemsList,
          &armorItemsList, &resourcesItemsList, &fishItemsList, &reputationItemsList, &materialItemsList,
          &farmingTools, &farmingSeeds, &coinsItemsList}) {
        resolve(*items);
    }
}

// Returns a pointer into allItems, valid while that vector is neither changed nor destroyed. The
// search is linear, and an unknown code gives null, as does -1 for a loaded catalogue, whose codes
// start at 0.
const ItemDef* ItemsListSO::ReturnItemByCode(int itemCode) const {
    // Codes are unique once loaded; searching from the back keeps "the last entry wins".
    for (auto it = allItems.rbegin(); it != allItems.rend(); ++it) {
        if (it->itemCode == itemCode) return &*it;
    }
    return nullptr;
}

}  // namespace game
