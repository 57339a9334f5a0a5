#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/items/ItemDef.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

/// The item catalogue: every item of the game (`allItems`, which every lookup by code uses) and
/// the category lists other features read (the consumable lookup reads the potion and food lists,
/// the fish oven `fishItemsList`, the farm tools `farmingTools` and `farmingSeeds`).
struct ItemsListSO {
    std::vector<ItemDef> allItems;
    std::vector<ItemDef> potionsItemsList;
    std::vector<ItemDef> foodItemsList;
    std::vector<ItemDef> meleeWeaponsItemsList;
    std::vector<ItemDef> rangeWeaponsItemsList;
    std::vector<ItemDef> armorItemsList;
    std::vector<ItemDef> resourcesItemsList;
    std::vector<ItemDef> fishItemsList;
    std::vector<ItemDef> reputationItemsList;
    std::vector<ItemDef> materialItemsList;
    std::vector<ItemDef> farmingTools;
    std::vector<ItemDef> farmingSeeds;
    /// Coin pick-ups; they are in allItems only.
    std::vector<ItemDef> coinsItemsList;

    /// Reads the catalogue file (data/design/items.json): one array per category list, each
    /// entry an item. Strict: a missing, unknown or mistyped field, a field that does not
    /// apply to the item's kind, an item of the wrong kind for its list, a duplicate code, a
    /// reference to a code that is not in the catalogue, or an icon the art does not
    /// know throws engine::DataError naming the file, the JSON path of the entry and the item.
    static ItemsListSO Load(const std::string& path, const DesignNameChecks& checks);

    /// Sets every item's `itemSprite` from its icon; names the atlas lacks get its missing
    /// sprite (the null backends have no packaged textures). The atlas must outlive the items.
    void ResolveSprites(engine::SpriteAtlas& atlas);

    /// The entry of allItems with this code, or nullptr.
    const ItemDef* ReturnItemByCode(int itemCode) const;
    /// Whether some item of the catalogue has this code.
    bool Contains(int itemCode) const { return ReturnItemByCode(itemCode) != nullptr; }
};

}  // namespace game
