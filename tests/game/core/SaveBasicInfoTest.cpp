/*
 * Tests saving, loading and resetting the game as a whole, with a harness that runs the real
 * managers on a key-value store. A test usually plants values in the store before the harness
 * starts, or changes live managers after the first frame, then calls SaveData or ResetAllData and
 * reads the store back by key. Managers are reached through static instances, so they belong to
 * the harness now running, and a store passed in must outlive it. RecordingStore adds the order of
 * writes, forced failures and the count of save points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/storage/MemoryStore.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveKeys.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "game/quests/KillingQuestsManager.h"
#include "game/quests/QuestsManager.h"
#include "game/residents/ReputationManager.h"
#include "game/scenes/SaveSection.h"
#include "game/startup/GameManager.h"
#include "game/ui/MultiLanguage.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"
#include "tests/game/core/LiveSaveState.h"
#include "tests/game/core/RecordingStore.h"

using namespace engine;

namespace game {
namespace {

using test::BagSlot;
using test::ChestSlot;
using test::FillLiveState;
using test::PutItem;
using test::RecordingStore;

// Only the address is passed on, so the store must be declared before the harness. That also lets
// a test read the store later or start a second harness on it.
GameHarness::Options On(KeyValueStore& store) {
    GameHarness::Options options;
    options.store = &store;
    return options;
}

/// Names the group of the saved game a key belongs to: a list's keys share one name, a fixed
/// key is its own group (so the order of fixed keys inside a group shows too).
class KeyGroups {
public:
    // Reads the lists of the live managers to learn which keys exist, so it can be built only
    // while a harness is running and after its scene has loaded. Lists that grow are then covered
    // without a change here.
    KeyGroups() {
        for (int i = 0; i < static_cast<int>(InventoryManager::instance->allInventorySlots.size()); ++i) {
            Add("Inventory", {SaveKeys::SlotNum(i), SaveKeys::SlotNumQuantity(i)});
        }
        for (int i = 0; i < static_cast<int>(ChestStorageManager::instance->inventorySlotsChestArr.size());
             ++i) {
            Add("Chest", {SaveKeys::ChestSlotNum(i), SaveKeys::ChestSlotNumQuantity(i)});
        }
        for (const QuestRecord& quest : QuestsManager::instance->allQuests) {
            for (int i = 0; i < static_cast<int>(quest.isStateCompleteArr.size()); ++i) {
                Add("QuestStages", {SaveKeys::QuestStage(quest.questName, i)});
            }
        }
        for (const auto& destination : QuestsManager::instance->destionationGameObjectArr) {
            Add("Destinations", {destination.destinationName});
        }
        for (const auto& [enemy, count] : KillingQuestsManager::instance->enemyKillsTrackerDic) {
            Add("Kills", {SaveKeys::EnemyKills(enemy)});
        }
        TalentsManager& talents = *TalentsManager::instance;
        // The index counts within one tree's list and not across the three, so each tree has its
        // own box 0: Range0, Melee0 and General0.
        for (const auto* boxes :
             {&talents.rangeTalentsBox, &talents.meleeTalentsBox, &talents.generalTalentsBox}) {
            for (int i = 0; i < static_cast<int>(boxes->size()); ++i) {
                Add("TalentBoxes", {SaveKeys::TalentBox(boxes->at(i).talentSectorType, i)});
            }
        }
        for (const TalentsSectorSO& sector : talents.sectorsSOArr) {
            // Tiers are counted from 1 in the keys, unlike the boxes: the Range tree gives
            // Rangetier_1 to Rangetier_3.
            for (int tier = 1; tier <= 3; ++tier)
                Add("TalentTiers", {SaveKeys::TalentTierPicked(sector.talentsSectorType, tier)});
        }
        for (const FishSO& fish : FishingManager::instance->allFishSOArr) Add("Fish", {fish.fishName});
        for (const TutorialSO& tutorial : TutorialDialogueManager::instance->tutorialsListArr) {
            Add("Tutorials", {tutorial.tutorialName});
        }
        for (const ReputationNPCSO& resident : ReputationManager::instance->repNPCSOArr) {
            Add("Reputation",
                {SaveKeys::ResidentHearts(resident.NPCNumber), SaveKeys::ResidentRepBar(resident.NPCNumber)});
        }
        for (const CropPlotRecord& plot : FarmToolsManager::instance->cropsObjectsArr) {
            // A plot has one key for its crop and one for each stage completed and each stage
            // started. The two stage counts are separate fields, so each needs its own loop.
            Add("Crops", {SaveKeys::CropId(plot.uniqueObjectString)});
            for (int n = 0; n < plot.stageCompleteCount; ++n)
                Add("Crops", {SaveKeys::CropStageComplete(plot.uniqueObjectString, n)});
            for (int n = 0; n < plot.stageStartedCount; ++n)
                Add("Crops", {SaveKeys::CropStageStarted(plot.uniqueObjectString, n)});
        }
    }

    /// The groups of `keys` in order, each run of one group collapsed to one entry.
    std::vector<std::string> Runs(const std::vector<std::string>& keys) const {
        // Only neighbours are merged. Writes of slotNum0, slotNumQuantity0, Coins and slotNum1
        // give Inventory, Coins, Inventory, so a group that is split by another one appears twice
        // and fails the comparison.
        std::vector<std::string> runs;
        for (const std::string& key : keys) {
            auto it = group_.find(key);
            // A key that belongs to no list stands for itself. An unexpected key therefore shows
            // up as an extra entry instead of being dropped.
            const std::string& group = it == group_.end() ? key : it->second;
            if (runs.empty() || runs.back() != group) runs.push_back(group);
        }
        return runs;
    }

private:
    void Add(const std::string& group, std::initializer_list<std::string> keys) {
        // A key added twice takes the group of the later call.
        for (const std::string& key : keys) group_[key] = group;
    }
    std::map<std::string, std::string> group_;
};

// ---- Absent and zero values ---------------------------------------------------------------

TEST(SaveBasicInfo, FirstStartReadsEveryAbsentValue) {
    // No store is passed in, so nothing has been saved beforehand. Most values then read as zero,
    // false or empty, but level 1, target 100 and health 50 have defaults of their own.
    GameHarness h;
    h.StepFrames(1);
    EXPECT_EQ(XPManager::instance->level, 1);
    EXPECT_EQ(XPManager::instance->currentXP, 0);
    EXPECT_EQ(XPManager::instance->targetXP, 100);
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 50.0f);
    EXPECT_FALSE(GameManager::instance->isSound);
    EXPECT_FALSE(GameManager::instance->isGuide);
    EXPECT_EQ(FarmToolsManager::instance->selectedTool, 0);
    EXPECT_EQ(FarmToolsManager::instance->selectedSeed, 0);
    EXPECT_EQ(PlayerSkillsManager::instance->selectedFoodItemSlotNum, 0);
    EXPECT_EQ(PlayerSkillsManager::instance->selectedPotionItemSlotNum, 0);
    EXPECT_FALSE(PlayerStatsManager::instance->isName);
    EXPECT_EQ(PlayerStatsManager::instance->playerName, "");
    EXPECT_EQ(PlayerStatsManager::instance->durabilityAmount, 0);
    EXPECT_EQ(CoinsManager::instance->coinsAmount, 0);
    EXPECT_EQ(FoxAbilities::instance->curEnergyAmount, 0);
    EXPECT_FLOAT_EQ(WateringCanManager::instance->curWaterAmount, 0.0f);
    EXPECT_EQ(EnchantManager::instance->curPickedCrystalNum, 0);
    // An absent relic doesn't read as RelicType::NONE, whose number is 7. This is why a reset has
    // to write the 7 outright and can't just leave the key out.
    EXPECT_EQ(RelicManager::Get()->CurrentActiveRelicType, RelicType::Movement_Speed);
    EXPECT_EQ(PickPlayerTextureManager::instance->classNum, 0);
    // The tracker holds an entry for each of the 23 enemies even when no kill was stored, so
    // saving can write them all.
    EXPECT_EQ(KillingQuestsManager::instance->enemyKillsTrackerDic.size(),
              static_cast<size_t>(EnumCount<EnemyName>()));
    for (const auto& slot : InventoryManager::instance->allInventorySlots) EXPECT_TRUE(slot->isEmpty);
}

// A stored zero is treated like a missing value for these three: 0, 0, 0 loads as health 50, level
// 1 and target 100. The second case shows that other values, such as 73.5, 4 and 250, pass through
// unchanged.
TEST(SaveBasicInfo, StoredZeroHealthLevelAndTargetReadAsTheirDefaults) {
    struct Case {
        float storedHealth;
        int storedLevel, storedTarget;
        float health;
        int level, target;
    };
    // Each case gets a new store and a new harness, so nothing loaded for the first can leak into
    // the second.
    for (const Case& c : {Case{0.0f, 0, 0, 50.0f, 1, 100}, Case{73.5f, 4, 250, 73.5f, 4, 250}}) {
        MemoryStore store;
        store.SetFloat(SaveKeys::kPlayerHealth, c.storedHealth);
        store.SetInt(SaveKeys::kPlayerLevel, c.storedLevel);
        store.SetInt(SaveKeys::kPlayerTargetXP, c.storedTarget);
        GameHarness h(On(store));
        h.StepFrames(1);
        EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, c.health) << c.storedHealth;
        EXPECT_EQ(XPManager::instance->level, c.level) << c.storedLevel;
        EXPECT_EQ(XPManager::instance->targetXP, c.target) << c.storedTarget;
    }
}

TEST(InventoryManager, SavedSlotsWithoutAKnownItemStayEmpty) {
    MemoryStore store;
    // Writes both keys of a slot straight into the store before the harness exists, which allows
    // pairs that the game itself wouldn't save.
    auto slot = [&](int i, int code, int quantity) {
        store.SetInt(SaveKeys::SlotNum(i), code);
        store.SetInt(SaveKeys::SlotNumQuantity(i), quantity);
    };
    slot(0, 999, 3);  // not in the catalogue
    slot(1, 12, 0);
    slot(2, -1, 4);
    slot(3, 12, 4);
    store.SetInt(SaveKeys::ChestSlotNum(0), 999);
    store.SetInt(SaveKeys::ChestSlotNumQuantity(0), 2);
    store.SetInt(SaveKeys::ChestSlotNum(1), 30);
    store.SetInt(SaveKeys::ChestSlotNumQuantity(1), 2);
    GameHarness h(On(store));
    h.StepFrames(1);
    // Each of the three slots fails for a different reason: an unknown code, a quantity of 0, and
    // the empty code -1 despite a quantity of 4. Slot 3 is the counterexample that must load.
    for (int i : {0, 1, 2}) EXPECT_TRUE(BagSlot(i).isEmpty) << "slot " << i;
    EXPECT_FALSE(BagSlot(3).isEmpty);
    EXPECT_EQ(BagSlot(3).itemCode, 12);
    EXPECT_EQ(BagSlot(3).itemQuantity, 4);
    // The chest follows the same rule for unknown codes, and the bad slot 0 doesn't keep slot 1
    // from loading.
    EXPECT_TRUE(ChestSlot(0).isEmpty);
    EXPECT_EQ(ChestSlot(1).itemCode, 30);
}

// ---- Keys ---------------------------------------------------------------------------------

TEST(SaveBasicInfo, EmptiedBagSlotIsWrittenAsEmpty) {
    GameHarness h;
    h.StepFrames(1);
    // Slot 0 has a code but no quantity and slot 1 has a quantity but no code. Either lack alone
    // makes the slot empty in the save, and both halves are then written in the empty form, -1 and
    // 0.
    PutItem(BagSlot(0), 12, 0);
    PutItem(BagSlot(1), -1, 5);
    PutItem(BagSlot(2), 12, 5);
    SaveBasicInfo::instance->SaveData();
    KeyValueStore& store = h.Store();
    // The fallback 99 is returned when the key is missing, so -1 and 0 prove that the slot was
    // really written. Leaving it out would let an older item under that key come back on the next
    // load.
    EXPECT_EQ(store.GetInt("slotNum0", 99), -1);
    EXPECT_EQ(store.GetInt("slotNumQuantity0", 99), 0);
    EXPECT_EQ(store.GetInt("slotNum1", 99), -1);
    EXPECT_EQ(store.GetInt("slotNumQuantity1", 99), 0);
    EXPECT_EQ(store.GetInt("slotNum2"), 12);
    EXPECT_EQ(store.GetInt("slotNumQuantity2"), 5);
}

// Bag and chest both have a slot 3, so only the key tells them apart. The bag's own slot 3 must
// still be written as empty.
TEST(SaveBasicInfo, ChestSlotIsStoredUnderChestKeysOnly) {
    GameHarness h;
    h.StepFrames(1);
    PutItem(ChestSlot(3), 12, 4);
    SaveBasicInfo::instance->SaveData();
    KeyValueStore& store = h.Store();
    EXPECT_EQ(store.GetInt("slotNumChestStorage3"), 12);
    EXPECT_EQ(store.GetInt("slotNumQuantityChestStorage3"), 4);
    EXPECT_EQ(store.GetInt("slotNum3"), -1);
    EXPECT_EQ(store.GetInt("slotNumQuantity3"), 0);
}

TEST(SaveBasicInfo, TalentKeysAreTheTreeNameAndIndexOrTier) {
    RecordingStore store;
    GameHarness h(On(store));
    h.StepFrames(1);
    TalentsManager::instance->rangeTalentsBox.at(2).isUnlocked = true;
    TalentsManager::instance->sectorsSOArr.at(0).isTierOnePicked = true;
    // Drops whatever the start of the game wrote, so that the list holds the writes of this save
    // alone.
    store.writes.clear();
    SaveBasicInfo::instance->SaveData();
    // The fallback 9 is neither 0 nor 1, so a 0 here means that the locked state was written, not
    // that the key is absent.
    EXPECT_EQ(store.GetInt("Range2", 9), 1);
    EXPECT_EQ(store.GetInt("Range0", 9), 0);
    EXPECT_EQ(store.GetInt("Rangetier_1", 9), 1);
    EXPECT_EQ(store.GetInt("Rangetier_2", 9), 0);
    EXPECT_EQ(store.GetInt("Generaltier_3", 9), 0);
    // Box i of each tree in turn: range, melee, general.
    auto first = std::find(store.writes.begin(), store.writes.end(), "Range0");
    // Guards the range below: if Range0 was never written, first is the end of the list and first
    // + 6 would lie outside it.
    ASSERT_GE(std::distance(first, store.writes.end()), 6);
    EXPECT_EQ(std::vector<std::string>(first, first + 6),
              (std::vector<std::string>{"Range0", "Melee0", "General0", "Range1", "Melee1", "General1"}));
}

TEST(ReputationManager, ResidentKeysBeginWithItsNumber) {
    GameHarness h;
    h.StepFrames(1);
    ReputationNPCSO& resident = ReputationManager::instance->repNPCSOArr.at(4);
    // The key is built from the resident's number and not from its place in the list. They agree
    // for this entry, which is what makes the literal 4 in the keys below right.
    ASSERT_EQ(resident.NPCNumber, 4);
    resident.heartAmount = 7;
    resident.repAmount = 55;
    // Saves this group by itself, without a complete SaveData.
    ReputationManager::instance->SaveReputationData();
    EXPECT_EQ(h.Store().GetInt("4heartsAmount"), 7);
    EXPECT_EQ(h.Store().GetInt("4repBarAmount"), 55);
}

// ---- Order --------------------------------------------------------------------------------

TEST(SaveBasicInfo, SaveDataWritesTheGroupsInOrder) {
    RecordingStore store;
    GameHarness h(On(store));
    h.StepFrames(1);
    // Must come after the first frame and before the save, or writes made while starting would
    // stand in front of the expected groups.
    store.writes.clear();
    SaveBasicInfo::instance->SaveData();
    // The order matters to tests that fail a write on purpose: Coins and Inventory stand before
    // SeedPick, so they are already written when it fails. Crop keys don't appear, since SaveData
    // doesn't write them.
    const std::vector<std::string> expected = {"Inventory",
                                               "QuestStages",
                                               "ArmoryUnlockGameObject",
                                               "PotionUnlockGameObject",
                                               "TavernUnlockGameObject",
                                               "GeneralStoreUnlockGameObject",
                                               "FishingHutUnlockGameObject",
                                               "Destinations",
                                               "Chest",
                                               "TalentBoxes",
                                               "TalentTiers",
                                               "isPlayerNameExist",
                                               "PlayerName",
                                               "Fish",
                                               "FoodItemSlotNum_ForFoodSkill",
                                               "PotionItemSlotNum_ForPotionSkill",
                                               "Tutorials",
                                               "Kills",
                                               "DurabilityAmount",
                                               "professionBrewingAmount",
                                               "professionCraftingAmount",
                                               "professionFishingAmount",
                                               "professionCookingAmount",
                                               "dungeonsClearedAmount",
                                               "EnchantmentTableState",
                                               "IsCrystalBonusActive",
                                               "ActiveCrystalNum",
                                               "ToggleSound",
                                               "ToggleGuide",
                                               "PlayerLevel",
                                               "PlayerCurrentXP",
                                               "PlayertargetXP",
                                               "Coins",
                                               "PetEnergyAmount",
                                               "IsPetSkillsUnlocked",
                                               "PlayerClassNum",
                                               "PlayerHealth",
                                               "ClassPicksAmount",
                                               "WaterCanAmount",
                                               "ToolPick",
                                               "SeedPick",
                                               "Reputation",
                                               "RelicData"};
    // The groups are built from the managers that have just saved. A run doesn't show how many
    // keys it had, which is why the last bag slot is counted separately below.
    EXPECT_EQ(KeyGroups().Runs(store.writes), expected);
    // Every slot is written, not only the filled ones.
    EXPECT_EQ(std::count(store.writes.begin(), store.writes.end(),
                         SaveKeys::SlotNumQuantity(kInventorySlotCount - 1)),
              1);
}

TEST(SaveBasicInfo, ResetAllDataWritesTheGroupsInOrder) {
    RecordingStore store;
    GameHarness h(On(store));
    h.StepFrames(1);
    store.writes.clear();
    SaveBasicInfo::instance->ResetAllData();
    // Not the order of SaveData. For example, tiers come before boxes, cooking before fishing, and
    // health, level, XP and coins move to the end. Crops are included here, because a new game has
    // to clear the plots too.
    const std::vector<std::string> expected = {"Inventory",
                                               "QuestStages",
                                               "ArmoryUnlockGameObject",
                                               "PotionUnlockGameObject",
                                               "TavernUnlockGameObject",
                                               "GeneralStoreUnlockGameObject",
                                               "FishingHutUnlockGameObject",
                                               "Destinations",
                                               "EnchantmentTableState",
                                               "IsCrystalBonusActive",
                                               "ActiveCrystalNum",
                                               "FoodItemSlotNum_ForFoodSkill",
                                               "PotionItemSlotNum_ForPotionSkill",
                                               "Chest",
                                               "TalentTiers",
                                               "TalentBoxes",
                                               "isPlayerNameExist",
                                               "PlayerName",
                                               "Fish",
                                               "Tutorials",
                                               "Kills",
                                               "DurabilityAmount",
                                               "professionBrewingAmount",
                                               "professionCraftingAmount",
                                               "professionCookingAmount",
                                               "professionFishingAmount",
                                               "dungeonsClearedAmount",
                                               "ToggleSound",
                                               "ToggleGuide",
                                               "PetEnergyAmount",
                                               "IsPetSkillsUnlocked",
                                               "PlayerClassNum",
                                               "ClassPicksAmount",
                                               "WaterCanAmount",
                                               "ToolPick",
                                               "SeedPick",
                                               "Crops",
                                               "Reputation",
                                               "RelicData",
                                               "PlayerHealth",
                                               "PlayerLevel",
                                               "PlayerCurrentXP",
                                               "PlayertargetXP",
                                               "Coins"};
    EXPECT_EQ(KeyGroups().Runs(store.writes), expected);
}

// ---- Reset values -------------------------------------------------------------------------

TEST(SaveBasicInfo, ResetAllDataWritesANewGamesValues) {
    GameHarness h;
    h.StepFrames(1);
    // Saving progress first puts old values under the keys, so the checks below show them being
    // overwritten and not merely read as defaults.
    FillLiveState();
    SaveBasicInfo::instance->SaveData();
    // Crop keys are planted directly in the store because SaveData leaves them alone. Stage
    // indexes 1 and 4 are tried so that clearing only the first stage wouldn't pass.
    for (const CropPlotRecord& plot : FarmToolsManager::instance->cropsObjectsArr) {
        h.Store().SetInt(SaveKeys::CropId(plot.uniqueObjectString), 3);
        h.Store().SetInt(SaveKeys::CropStageComplete(plot.uniqueObjectString, 1), 1);
        h.Store().SetInt(SaveKeys::CropStageStarted(plot.uniqueObjectString, 4), 1);
    }
    // Set after the save, so this count exists in memory only. The last check of the test uses it
    // to see what the reset does to live counts.
    KillingQuestsManager::instance->enemyKillsTrackerDic[EnemyName::Bat] = 5;
    TutorialDialogueManager::instance->tutorialsListArr.at(3).isStarted = true;

    SaveBasicInfo::instance->ResetAllData();

    KeyValueStore& store = h.Store();
    const QuestsManager& quests = *QuestsManager::instance;
    const std::string plot = FarmToolsManager::instance->cropsObjectsArr.at(0).uniqueObjectString;
    // Most keys are spelled out instead of built with SaveKeys, so a change in a key's text would
    // fail here as well. Several entries don't go back to zero: durability and pet energy return
    // to 100, sound and guide to 1, and RelicData to 7, the number of RelicType::NONE. The slot
    // and tool choices use -1 for none chosen, since 0 is a valid slot index.
    const std::vector<std::pair<std::string, int>> ints = {
        {"slotNum0", -1},
        {"slotNumQuantity0", 0},
        {"slotNumChestStorage2", -1},
        {"slotNumQuantityChestStorage2", 0},
        {SaveKeys::QuestStage(quests.allQuests.at(0).questName, 1), 0},
        {"TavernUnlockGameObject", 0},
        {quests.destionationGameObjectArr.at(1).destinationName, 0},
        {"EnchantmentTableState", 0},
        {"IsCrystalBonusActive", 0},
        {"ActiveCrystalNum", -1},
        {"FoodItemSlotNum_ForFoodSkill", -1},
        {"PotionItemSlotNum_ForPotionSkill", -1},
        {"Generaltier_2", 0},
        {"Melee4", 0},
        {"isPlayerNameExist", 0},
        {FishingManager::instance->allFishSOArr.at(2).fishName, 0},
        {TutorialDialogueManager::instance->tutorialsListArr.at(3).tutorialName, 0},
        {"DeathKnight", 0},
        {"DurabilityAmount", 100},
        {"dungeonsClearedAmount", 0},
        {"ToggleSound", 1},
        {"ToggleGuide", 1},
        {"PetEnergyAmount", 100},
        {"IsPetSkillsUnlocked", 0},
        {"PlayerClassNum", 2},
        {"ClassPicksAmount", 0},
        {"ToolPick", -1},
        {"SeedPick", -1},
        {plot + "ID", -1},
        {plot + "1Complete", 0},
        {plot + "4Started", 0},
        {"4heartsAmount", 0},
        {"4repBarAmount", 0},
        {"RelicData", 7},
        {"PlayerLevel", 1},
        {"PlayerCurrentXP", 0},
        {"PlayertargetXP", 100},
        {"Coins", 0}};
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        // 12345 is not expected for any key, so a missing key can't pass for a reset one, even
        // where the right value is 0.
        EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    }
    // Professions are stored as floats and have to be read with GetFloat, so they can't join the
    // table of whole numbers above.
    for (const char* key : {"professionBrewingAmount", "professionCraftingAmount", "professionFishingAmount",
                            "professionCookingAmount"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_FLOAT_EQ(store.GetFloat(key, 1.0f), 0.0f) << key;
    }
    EXPECT_FLOAT_EQ(store.GetFloat("WaterCanAmount"), 100.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("PlayerHealth"), 50.0f);
    EXPECT_TRUE(store.HasKey("PlayerName"));
    // The fallback differs from the expected text, so the name must have been written as empty and
    // not just removed.
    EXPECT_EQ(store.GetString("PlayerName", "x"), "");

    // In memory: quest stages, unlocks and tutorials are cleared; kill counts are not.
    EXPECT_FALSE(quests.allQuests.at(0).isStateCompleteArr.at(1));
    EXPECT_FALSE(quests.gameObjectToUnlockTavern.isUpgraded);
    EXPECT_FALSE(TutorialDialogueManager::instance->tutorialsListArr.at(3).isStarted);
    EXPECT_FALSE(TutorialDialogueManager::instance->tutorialsListArr.at(3).isCompleted);
    // The store already holds 0 for kills while the live tracker keeps its 5. A new SaveData on
    // the same managers works from live values, so a new game needs the managers loaded again, as
    // StartNewSave does by reloading the scene.
    EXPECT_EQ(KillingQuestsManager::instance->enemyKillsTrackerDic[EnemyName::Bat], 5);
}

TEST(SaveBasicInfo, NewSaveKeepsLanguageTimersAndGivenItemsAndStartsANewGame) {
    MemoryStore store;
    store.SetString("LocalizeCurLanguage", "Thai");
    store.SetString("LastTimeClicked", "638000000000000000");
    store.SetString("LastTimeClickedFarmPlot_0", "638000000000000001");
    store.SetInt("ChickenPenisItemGiven", 1);
    store.SetInt("isPlayerNameExist", 1);
    store.SetString("PlayerName", "Wren");
    store.SetInt("PlayerLevel", 7);
    GameHarness h(On(store));
    h.StepFrames(1);
    // Proves that the old save was loaded. Without it, the level 1 at the end could come from a
    // game that had never read the store.
    ASSERT_EQ(XPManager::instance->level, 7);
    // Kept only to compare addresses. After the scene is reloaded it points to a destroyed object
    // and must not be used for a call.
    SaveBasicInfo* first = SaveBasicInfo::instance.Get();

    first->StartNewSave();
    EXPECT_EQ(store.GetInt("PlayerLevel"), 1);  // reset at once, before the wait
    // Stops just short of the wait and then steps past it: 2.9 s is too early, and 2.9 + 0.2 = 3.1
    // s is beyond the 3 s.
    h.Step(2.9f);
    EXPECT_EQ(SaveBasicInfo::instance.Get(), first) << "the scene is reloaded only after 3 s";
    h.Step(0.2f);
    // The reloaded scene must have registered a manager of its own, and not left the reference of
    // the old one behind.
    ASSERT_TRUE(SaveBasicInfo::instance);
    EXPECT_NE(SaveBasicInfo::instance.Get(), first);

    // These keys belong to none of the groups that ResetAllData writes, so they outlast a new
    // game. They would be lost if the reset were done by clearing the whole store.
    EXPECT_EQ(store.GetString("LocalizeCurLanguage"), "Thai");
    EXPECT_EQ(store.GetString("LastTimeClicked"), "638000000000000000");
    EXPECT_EQ(store.GetString("LastTimeClickedFarmPlot_0"), "638000000000000001");
    EXPECT_EQ(store.GetInt("ChickenPenisItemGiven"), 1);
    // The language survives in use as well as in the store, while level and name below come from
    // the reset values that the new managers have read.
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(XPManager::instance->level, 1);
    EXPECT_FALSE(PlayerStatsManager::instance->isName);
    EXPECT_EQ(PlayerStatsManager::instance->playerName, "");
}

// ---- Whole saves --------------------------------------------------------------------------

TEST(SaveBasicInfo, SaveThenReloadRestoresEveryGroup) {
    // Declared outside the inner block so that it outlives the first harness. The store is the
    // only thing that carries values from the first game to the second.
    MemoryStore store;
    {
        GameHarness first(On(store));
        first.StepFrames(1);
        FillLiveState();
        SaveBasicInfo::instance->SaveData();
    }
    GameHarness second(On(store));
    second.StepFrames(1);
    EXPECT_EQ(BagSlot(0).itemCode, 12);
    EXPECT_EQ(BagSlot(0).itemQuantity, 3);
    EXPECT_EQ(BagSlot(5).itemCode, 40);
    // Slots that were not filled must come back empty, so a load that shifts or repeats items is
    // noticed.
    EXPECT_TRUE(BagSlot(1).isEmpty);
    EXPECT_EQ(ChestSlot(2).itemCode, 6001);
    EXPECT_EQ(ChestSlot(2).itemQuantity, 9);
    const QuestsManager& quests = *QuestsManager::instance;
    EXPECT_TRUE(quests.allQuests.at(0).isStateCompleteArr.at(1));
    // The neighbours of a set value are checked too. Stage 0 next to stage 1, or box 4 of the
    // range tree beside box 4 of the melee tree, would turn true if keys were mixed up.
    EXPECT_FALSE(quests.allQuests.at(0).isStateCompleteArr.at(0));
    EXPECT_TRUE(quests.gameObjectToUnlockTavern.isUpgraded);
    EXPECT_FALSE(quests.gameObjectToUnlockArmory.isUpgraded);
    EXPECT_TRUE(quests.destionationGameObjectArr.at(1).isDestinationReached);
    // Uses at() and not the index operator, which would add a missing enemy with a count of 0
    // instead of throwing.
    EXPECT_EQ(KillingQuestsManager::instance->enemyKillsTrackerDic.at(EnemyName::DeathKnight), 6);
    EXPECT_TRUE(TalentsManager::instance->meleeTalentsBox.at(4).isUnlocked);
    EXPECT_FALSE(TalentsManager::instance->rangeTalentsBox.at(4).isUnlocked);
    EXPECT_TRUE(TalentsManager::instance->sectorsSOArr.at(2).isTierTwoPicked);
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    EXPECT_TRUE(stats.isName);
    EXPECT_EQ(stats.playerName, "Wren");
    EXPECT_EQ(stats.durabilityAmount, 64);
    EXPECT_EQ(stats.dungeonsClearedAmount, 3);
    EXPECT_TRUE(FishingManager::instance->allFishSOArr.at(2).isFishFound);
    EXPECT_EQ(PlayerSkillsManager::instance->selectedFoodItemSlotNum, 4);
    EXPECT_EQ(PlayerSkillsManager::instance->selectedPotionItemSlotNum, 2);
    EXPECT_TRUE(TutorialDialogueManager::instance->tutorialsListArr.at(3).isCompleted);
    EXPECT_FLOAT_EQ(ProfessionsManager::instance->brewingProfLevel, 11);
    EXPECT_FLOAT_EQ(ProfessionsManager::instance->craftingProfLevel, 12);
    EXPECT_FLOAT_EQ(ProfessionsManager::instance->fishingProfLevel, 13);
    EXPECT_FLOAT_EQ(ProfessionsManager::instance->cookingProfLevel, 14);
    EXPECT_TRUE(EnchantManager::instance->isEnchant);
    EXPECT_TRUE(EnchantManager::instance->isCrystalActive);
    EXPECT_EQ(EnchantManager::instance->curPickedCrystalNum, 2);
    EXPECT_TRUE(GameManager::instance->isSound);
    EXPECT_TRUE(GameManager::instance->isGuide);
    EXPECT_EQ(XPManager::instance->level, 9);
    EXPECT_EQ(XPManager::instance->currentXP, 140);
    EXPECT_EQ(XPManager::instance->targetXP, 900);
    EXPECT_EQ(CoinsManager::instance->coinsAmount, 321);
    EXPECT_EQ(FoxAbilities::instance->curEnergyAmount, 42);
    EXPECT_TRUE(FoxAbilities::instance->isPetSkillsUnlocked);
    EXPECT_EQ(PickPlayerTextureManager::instance->classNum, 2);
    EXPECT_EQ(PickPlayerTextureManager::instance->classPicksAmount, 3);
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 73.5f);
    EXPECT_FLOAT_EQ(WateringCanManager::instance->curWaterAmount, 35.0f);
    EXPECT_EQ(FarmToolsManager::instance->selectedTool, 353);
    EXPECT_EQ(FarmToolsManager::instance->selectedSeed, 1500);
    EXPECT_EQ(ReputationManager::instance->repNPCSOArr.at(4).heartAmount, 7);
    EXPECT_EQ(ReputationManager::instance->repNPCSOArr.at(4).repAmount, 55);
    EXPECT_EQ(RelicManager::Get()->CurrentActiveRelicType, RelicType::Wood_Produce);
}

TEST(SaveBasicInfo, CompleteSaveTellsTheStoreOfOneSavePoint) {
    RecordingStore store;
    GameHarness h(On(store));
    h.StepFrames(1);
    // A reference to the store's live counter, not a copy, so later checks see the new count
    // without reading it again.
    const int& backups = store.savePoints;
    SaveBasicInfo::instance->SaveData();
    EXPECT_EQ(backups, 1);
    SaveBasicInfo::instance->SaveData();
    EXPECT_EQ(backups, 2);
    InventoryManager::instance->SaveInventory();  // a single group is no whole save
    // A reset writes nearly the same groups as a save, yet it doesn't count as a save point, so
    // the number stays at 2.
    SaveBasicInfo::instance->ResetAllData();
    EXPECT_EQ(backups, 2);
}

TEST(SaveBasicInfo, FailedSaveKeepsThePreviousSaveWholeAndTellsOfNoSavePoint) {
    RecordingStore store;
    GameHarness h(On(store));
    h.StepFrames(1);
    const int& backups = store.savePoints;
    PutItem(BagSlot(0), 12, 3);
    CoinsManager::instance->coinsAmount = 10;
    // Sets up a good save with 3 items and 10 coins. The failing save below must leave exactly
    // these values.
    SaveBasicInfo::instance->SaveData();
    ASSERT_EQ(backups, 1);

    // A write late in the save fails: nothing of this save may remain, the early groups included.
    PutItem(BagSlot(0), 12, 8);
    CoinsManager::instance->coinsAmount = 99;
    // SeedPick is written after the bag and the coins, so 8 and 99 have already reached the store
    // when the write fails. The rollback restores the snapshot taken when the batch began, which
    // brings back 3 and 10.
    store.failOnKey = "SeedPick";
    SaveBasicInfo::instance->SaveData();
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(store.GetInt("slotNumQuantity0"), 3);
    EXPECT_EQ(store.GetInt("Coins"), 10);

    // A single group is one transaction of its own too.
    store.failOnKey = SaveKeys::SlotNumQuantity(kInventorySlotCount - 1);
    // The last key of the bag fails, after slot 0 was written with the 8 that is still in memory.
    // The stored 3 shows that the group is undone as a whole even outside SaveData.
    InventoryManager::instance->SaveInventory();
    EXPECT_EQ(store.GetInt("slotNumQuantity0"), 3);
}

TEST(SaveBasicInfo, AMissingManagerIsSkippedAndTheRestIsStillSavedAndReset) {
    test_support::LogCapture log;
    GameHarness h;
    h.StepFrames(1);
    // The frame after Destroy lets the removal finish. The assert then confirms that the instance
    // reads as absent, since otherwise the rest would test an ordinary save.
    Destroy(&FoxAbilities::instance->sceneObject());
    h.StepFrames(1);
    ASSERT_FALSE(FoxAbilities::instance);
    CoinsManager::instance->coinsAmount = 77;
    SaveBasicInfo::instance->SaveData();
    // Coins come before the pet's energy in the save order, so this alone doesn't show that saving
    // went on. The message below and the missing pet key show that the group was passed over
    // without undoing the batch.
    EXPECT_EQ(h.Store().GetInt("Coins"), 77);
    EXPECT_FALSE(h.Store().HasKey("PetEnergyAmount"));
    EXPECT_TRUE(log.Contains("there is no FoxAbilities in the scene")) << "saving";
    // Clears the message of the save, so that the one found next must come from the reset.
    log.lines.clear();
    SaveBasicInfo::instance->ResetAllData();
    // In a reset the coins are written last, well after the pet's values, so the 0 proves that the
    // missing manager didn't end the reset early. The fallback -1 rules out an absent key.
    EXPECT_EQ(h.Store().GetInt("Coins", -1), 0);
    EXPECT_TRUE(log.Contains("there is no FoxAbilities in the scene")) << "resetting";
}

// ---- Language -----------------------------------------------------------------------------

TEST(MultiLanguage, StoredLanguageIsRestoredAtStartElseTheDefault) {
    struct Case {
        const char* stored;
        const char* current;
    };
    // A stored language is used only if the game knows it: Thai is kept, while an unknown name
    // falls back to English.
    for (const Case& c : {Case{"", "English"}, Case{"Thai", "Thai"}, Case{"Klingon", "English"}}) {
        MemoryStore store;
        store.SetString("LocalizeCurLanguage", c.stored);
        GameHarness h(On(store));
        // The current language is shared static state that outlives a harness. Setting it to
        // something other than the expected one, before the first frame, ensures that the result
        // comes from the start-up code and not from an earlier test or case.
        Localization::SetLanguage(std::string(c.current) == "English" ? "Thai" : "English");
        h.StepFrames(1);
        EXPECT_EQ(Localization::CurrentLanguage(), c.current) << "stored: " << c.stored;
    }
}

TEST(MultiLanguage, SaveLanguageDataStoresTheCurrentLanguageAtOnce) {
    GameHarness h;
    h.StepFrames(1);
    Localization::SetLanguage("Thai");
    // The language is saved by its own call, without SaveData, and the key isn't among the groups
    // which that writes.
    MultiLanguage::instance->SaveLanguageData();
    EXPECT_EQ(h.Store().GetString("LocalizeCurLanguage"), "Thai");
}

}  // namespace
}  // namespace game
