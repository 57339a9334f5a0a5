#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace engine {
struct Sprite;
}

namespace game {

/// One item of the catalogue, as the design data gives it (data/design/items.json). Catalogue
/// entries, world pick-ups and vendor goods all carry one; slots copy its fields.
struct ItemDef {
    /// Internal name; stacking matches items by this name.
    std::string itemName;
    /// Internal description (for designers; the player sees `localDescKey`).
    std::string itemDescription;
    ItemType itemType = ItemType::Material;
    ItemRarity itemRarity = ItemRarity::None;
    /// Atlas name of the picture (e.g. "item/potion/health_small", "tool/axe").
    std::string icon;
    /// The picture, resolved from `icon` when the catalogue is put into the scene; owned by
    /// the sprite atlas.
    const engine::Sprite* itemSprite = nullptr;
    /// Localization keys of the shown name and description.
    std::string localNameKey;
    std::string localDescKey;
    /// Price in coins: what a vendor charges and what selling pays.
    int itemValue = 0;
    /// Unique in the catalogue; never -1 (which marks an empty slot).
    int itemCode = -1;
    /// Character level needed to equip or use.
    int levelReq = 0;
    /// Effect of using a potion or food: RestoreHP heals by `itemHP`; any other value starts
    /// that consumable bonus with `bonusValue` for `bonusDuration` seconds.
    ConsumableBonusType consumableBonusType = ConsumableBonusType::None;
    int itemHP = 0;
    int bonusValue = 0;
    int bonusDuration = 0;
    /// Weapon statistics (melee speed counts hundredths of a second off the cooldown per
    /// point, range speed tenths).
    int attackPower = 0;
    int attackSpeed = 0;
    int armorAmount = 0;
    /// Coins granted by a coin pick-up.
    int coinsToGive = 0;
    /// A fish the fish oven accepts, and the codes of the dishes it can become.
    bool isCookableFish = false;
    std::vector<int> possibleFoodItemCode;
    bool isFarmingTool = false;
    bool isFarmingSeeds = false;
    /// The most units of this item one slot takes when items are placed.
    int itemStackQuantity = 20;
};

}  // namespace game
