/*
 * Gives tests direct access to the live bag and chest slots, and one call that fills the managers
 * with recognisable progress. It works on the managers' static instances, so a harness must be
 * running with its scene loaded. Only memory is changed; a test must call SaveData afterwards to
 * bring the values into the store.
 */
#pragma once

// Every saved field of every manager, given a value of play, for tests of whole saves.

#include "game/companion/FoxAbilities.h"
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
#include "game/startup/GameManager.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"

namespace game::test {

// The reference points into the running scene and must not be kept past its reload or the end of
// the harness. An index out of range throws from at().
inline InventorySlot& BagSlot(int i) {
    return *InventoryManager::instance->allInventorySlots.at(i).Get();
}
inline InventorySlot& ChestSlot(int i) {
    return *ChestStorageManager::instance->inventorySlotsChestArr.at(i).Get();
}

// Emptiness follows from the code alone: -1 marks the slot empty, while code 12 with quantity 0
// leaves it marked as filled. Tests use that mixed state to see how saving treats it.
inline void PutItem(InventorySlot& slot, int code, int quantity) {
    slot.itemCode = code;
    slot.itemQuantity = quantity;
    slot.isEmpty = code == -1;
}

/// Gives every saved field of every manager a value unlike its default and unlike a new game's.
inline void FillLiveState() {
    // SaveThenReloadRestoresEveryGroup expects these same numbers after a reload, so change both
    // together.
    PutItem(BagSlot(0), 12, 3);
    PutItem(BagSlot(5), 40, 1);
    PutItem(ChestSlot(2), 6001, 9);  // wood
    QuestsManager& quests = *QuestsManager::instance;
    quests.allQuests.at(0).isStateCompleteArr.at(1) = true;
    quests.gameObjectToUnlockTavern.isUpgraded = true;
    quests.destionationGameObjectArr.at(1).isDestinationReached = true;
    KillingQuestsManager::instance->enemyKillsTrackerDic[EnemyName::DeathKnight] = 6;
    TalentsManager& talents = *TalentsManager::instance;
    talents.meleeTalentsBox.at(4).isUnlocked = true;
    talents.sectorsSOArr.at(2).isTierTwoPicked = true;
    PlayerStatsManager& stats = *PlayerStatsManager::instance;
    stats.isName = true;
    stats.playerName = "Wren";
    stats.durabilityAmount = 64;
    stats.dungeonsClearedAmount = 3;
    FishingManager::instance->allFishSOArr.at(2).isFishFound = true;
    PlayerSkillsManager::instance->selectedFoodItemSlotNum = 4;
    PlayerSkillsManager::instance->selectedPotionItemSlotNum = 2;
    TutorialDialogueManager::instance->tutorialsListArr.at(3).isCompleted = true;
    ProfessionsManager& professions = *ProfessionsManager::instance;
    // The four levels differ from one another, so two professions stored under each other's keys
    // would be noticed.
    professions.brewingProfLevel = 11;
    professions.craftingProfLevel = 12;
    professions.fishingProfLevel = 13;
    professions.cookingProfLevel = 14;
    EnchantManager::instance->isEnchant = true;
    EnchantManager::instance->isCrystalActive = true;
    EnchantManager::instance->curPickedCrystalNum = 2;
    GameManager::instance->isSound = true;
    GameManager::instance->isGuide = true;
    XPManager::instance->level = 9;
    XPManager::instance->currentXP = 140;
    XPManager::instance->targetXP = 900;
    CoinsManager::instance->coinsAmount = 321;
    FoxAbilities::instance->curEnergyAmount = 42;
    FoxAbilities::instance->isPetSkillsUnlocked = true;
    PickPlayerTextureManager::instance->classNum = 2;
    PickPlayerTextureManager::instance->classPicksAmount = 3;
    // The fraction matters: a health of 73.5 would not survive being stored as a whole number.
    PlayerMovement::instance->playerHealth = 73.5f;
    WateringCanManager::instance->curWaterAmount = 35.0f;
    FarmToolsManager::instance->selectedTool = 353;
    FarmToolsManager::instance->selectedSeed = 1500;
    ReputationManager::instance->repNPCSOArr.at(4).heartAmount = 7;
    ReputationManager::instance->repNPCSOArr.at(4).repAmount = 55;
    // Differs both from Movement_Speed, which an absent value reads as, and from NONE, which a
    // reset stores.
    RelicManager::Get()->CurrentActiveRelicType = RelicType::Wood_Produce;
}

}  // namespace game::test
