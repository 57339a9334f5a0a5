#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/Storage.h"
#include "game/core/Enums.h"

// The saved game's keys, in one flat, case-sensitive namespace. Built keys join their parts with
// no separator; numbers are plain decimals (slot 7 gives "7"), enumeration members their exact
// names. Design-data names that become keys (quest, fish, tutorial and destination names, timer
// strings) must not collide with each other, with the fixed keys below or with EnemyName members.

namespace game::SaveKeys {

// Player and progression.
inline constexpr const char* kIsPlayerNameExist = "isPlayerNameExist";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kPlayerClassNum = "PlayerClassNum";
inline constexpr const char* kClassPicksAmount = "ClassPicksAmount";
inline constexpr const char* kPlayerLevel = "PlayerLevel";
inline constexpr const char* kPlayerCurrentXP = "PlayerCurrentXP";
inline constexpr const char* kPlayerTargetXP = "PlayertargetXP";
inline constexpr const char* kPlayerHealth = "PlayerHealth";
inline constexpr const char* kDurabilityAmount = "DurabilityAmount";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kDungeonsClearedAmount = "dungeonsClearedAmount";
inline constexpr const char* kProfessionBrewing = "professionBrewingAmount";
inline constexpr const char* kProfessionCrafting = "professionCraftingAmount";
inline constexpr const char* kProfessionFishing = "professionFishingAmount";
inline constexpr const char* kProfessionCooking = "professionCookingAmount";
inline constexpr const char* kFoodSkillSlot = "FoodItemSlotNum_ForFoodSkill";
inline constexpr const char* kPotionSkillSlot = "PotionItemSlotNum_ForPotionSkill";
inline constexpr const char* kRelicData = "RelicData";

// Inventory resource counters (read only: no operation of the game writes them).
inline constexpr const char* kStoneAmount = "stoneAmount";
inline constexpr const char* kWoodAmount = "woodAmount";
inline constexpr const char* kKeysAmount = "keysAmount";

// Quest unlocks, in the order the saved game writes them.
inline constexpr const char* kArmoryUnlock = "ArmoryUnlockGameObject";
inline constexpr const char* kPotionUnlock = "PotionUnlockGameObject";
inline constexpr const char* kTavernUnlock = "TavernUnlockGameObject";
inline constexpr const char* kGeneralStoreUnlock = "GeneralStoreUnlockGameObject";
inline constexpr const char* kFishingHutUnlock = "FishingHutUnlockGameObject";

// Fox companion.
inline constexpr const char* kPetEnergyAmount = "PetEnergyAmount";
inline constexpr const char* kIsPetSkillsUnlocked = "IsPetSkillsUnlocked";

// Enchanting.
inline constexpr const char* kEnchantmentTableState = "EnchantmentTableState";
inline constexpr const char* kIsCrystalBonusActive = "IsCrystalBonusActive";
inline constexpr const char* kActiveCrystalNum = "ActiveCrystalNum";

// Settings.
inline constexpr const char* kToggleSound = "ToggleSound";
inline constexpr const char* kToggleGuide = "ToggleGuide";
inline constexpr const char* kLocalizeCurLanguage = "LocalizeCurLanguage";

// Farming selections.
inline constexpr const char* kWaterCanAmount = "WaterCanAmount";
inline constexpr const char* kToolPick = "ToolPick";
inline constexpr const char* kSeedPick = "SeedPick";

/// Wall-clock timers: "LastTimeClicked" alone is the dungeon cooldown; with a suffix, a timer's.
inline constexpr const char* kLastTimeClicked = "LastTimeClicked";

inline std::string Number(int value) {
    return std::to_string(value);
}

/// Bag slot i: its item code and its quantity.
inline std::string SlotNum(int i) {
    return "slotNum" + Number(i);
}
inline std::string SlotNumQuantity(int i) {
    return "slotNumQuantity" + Number(i);
}

/// Chest slot i: the bag's prefixes with the InventoryType member between them and the index.
inline std::string ChestSlotNum(int i) {
    return "slotNum" + std::string(EnumName(InventoryType::ChestStorage)) + Number(i);
}
inline std::string ChestSlotNumQuantity(int i) {
    return "slotNumQuantity" + std::string(EnumName(InventoryType::ChestStorage)) + Number(i);
}

/// Stage i of a quest is complete.
inline std::string QuestStage(const std::string& questName, int i) {
    return questName + Number(i);
}

/// Kills of one enemy kind: the member name alone ("DeathKnight").
inline std::string EnemyKills(EnemyName enemy) {
    return std::string(EnumName(enemy));
}

/// Talent box i of a tree: the tree's member name and the index ("Range0").
inline std::string TalentBox(TalentsSectorType sector, int i) {
    return std::string(EnumName(sector)) + Number(i);
}
/// Whether tier 1, 2 or 3 of a tree has been picked ("Rangetier_1").
inline std::string TalentTierPicked(TalentsSectorType sector, int tier) {
    return std::string(EnumName(sector)) + "tier_" + Number(tier);
}

/// A resident's full hearts and the progress of the current heart ("4heartsAmount").
inline std::string ResidentHearts(int npcNumber) {
    return Number(npcNumber) + "heartsAmount";
}
inline std::string ResidentRepBar(int npcNumber) {
    return Number(npcNumber) + "repBarAmount";
}

/// A crop plot's crop id and its stage flags, u being its timer's unique string.
inline std::string CropId(const std::string& u) {
    return u + "ID";
}
inline std::string CropStageComplete(const std::string& u, int n) {
    return u + Number(n) + "Complete";
}
inline std::string CropStageStarted(const std::string& u, int n) {
    return u + Number(n) + "Started";
}

/// The instant a wall-clock timer last started (decimal ticks).
inline std::string LastTimeClicked(const std::string& u) {
    return kLastTimeClicked + u;
}
/// An animal pen's or greenhouse plant's given-item flag.
inline std::string ItemGiven(const std::string& u) {
    return u + "isItemGiven";
}

/// Flags are stored as 1 or 0 and read as true only when the stored value is exactly 1.
inline bool ReadFlag(const std::string& key) {
    return engine::Storage::Current().GetInt(key) == 1;
}
inline void WriteFlag(const std::string& key, bool value) {
    engine::Storage::Current().SetInt(key, value ? 1 : 0);
}

/// A slot's item code and quantity; a slot without an item (code -1) or without units is
/// written as empty, -1 and 0.
inline void WriteSlot(const std::string& codeKey, const std::string& quantityKey, int code, int quantity) {
    const bool empty = code == -1 || quantity <= 0;
    engine::KeyValueStore& store = engine::Storage::Current();
    store.SetInt(codeKey, empty ? -1 : code);
    store.SetInt(quantityKey, empty ? 0 : quantity);
}

/// Writes one group of keys as a whole: a transaction of its own, or straight into the
/// transaction already running (the whole-game save or reset), so that a failed write there
/// undoes the whole of it rather than only this group.
/// (A nested Batch would be a savepoint of its own, whose failure undoes only this group.)
template <typename Writes>
void WriteGroup(Writes&& writes) {
    engine::KeyValueStore& store = engine::Storage::Current();
    if (store.InBatch()) {
        writes();
    } else {
        store.Batch(std::forward<Writes>(writes));
    }
}

}  // namespace game::SaveKeys
