#include "game/core/SaveBasicInfo.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingBar.h"
#include "game/core/ManagerLookup.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/feedback/AnimationsManager.h"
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
#include "game/scenes/PlayerBaseScene.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {

ObjectRef<SaveBasicInfo> SaveBasicInfo::instance;

namespace {

KeyValueStore& Store() {
    return Storage::Current();
}

void WarnMissing(const char* manager) {
    Log::Warning("Saved game: there is no {} in the scene, so its values were skipped", manager);
}

/// The live manager of a class, or nullptr with a warning.
template <typename T>
T* Live(const char* name) {
    T* manager = T::instance.Get();
    if (!manager) WarnMissing(name);
    return manager;
}

/// The manager of a class on the host object of that name, or nullptr with a warning.
template <typename T>
T* OnHost(const char* hostName, const char* name) {
    T* manager = FindManager<T>(hostName);
    if (!manager) WarnMissing(name);
    return manager;
}

FishingManager* Fishing() {
    return OnHost<FishingManager>("_FishingManager", "FishingManager");
}
PlayerSkillsManager* Skills() {
    return OnHost<PlayerSkillsManager>("_PlayerSkillsManager", "PlayerSkillsManager");
}
TutorialDialogueManager* Tutorials() {
    return OnHost<TutorialDialogueManager>("_TutorialsManager", "TutorialDialogueManager");
}
KillingQuestsManager* Kills() {
    return OnHost<KillingQuestsManager>("_QuestsManager", "KillingQuestsManager");
}

/// A slot is saved as empty (-1 and 0) when it has no item or no units.
void WriteSlot(const ObjectRef<InventorySlot>& ref, const std::string& codeKey,
               const std::string& quantityKey) {
    const InventorySlot* slot = ref.Get();
    const bool empty = !slot || slot->itemCode == -1 || slot->itemQuantity <= 0;
    Store().SetInt(codeKey, empty ? -1 : slot->itemCode);
    Store().SetInt(quantityKey, empty ? 0 : slot->itemQuantity);
}

/// The five unlockable buildings in the order the saved game writes them.
template <typename Visit>
void ForEachUnlock(QuestsManager& quests, Visit visit) {
    visit(SaveKeys::kArmoryUnlock, quests.gameObjectToUnlockArmory);
    visit(SaveKeys::kPotionUnlock, quests.gameObjectToUnlockPotion);
    visit(SaveKeys::kTavernUnlock, quests.gameObjectToUnlockTavern);
    visit(SaveKeys::kGeneralStoreUnlock, quests.gameObjectToUnlockGeneralStore);
    visit(SaveKeys::kFishingHutUnlock, quests.gameObjectToUnlockFishingHut);
}

/// The talent boxes in the saved order: for each index of the range tree, range, melee and
/// general box at that index.
template <typename Visit>
void ForEachTalentBox(TalentsManager& talents, Visit visit) {
    for (size_t i = 0; i < talents.rangeTalentsBox.size(); ++i) {
        for (std::vector<TalentBox>* boxes :
             {&talents.rangeTalentsBox, &talents.meleeTalentsBox, &talents.generalTalentsBox}) {
            if (i < boxes->size())
                visit(SaveKeys::TalentBox((*boxes)[i].talentSectorType, static_cast<int>(i)), (*boxes)[i]);
        }
    }
}

}  // namespace

void SaveBasicInfo::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void SaveBasicInfo::Start() {
    if (SceneObject* tab = newGameConfirmTab.Get()) tab->SetActive(false);
}

void SaveBasicInfo::Group(const std::function<void()>& writes) {
    if (sweeping_) {
        writes();
        return;
    }
    Store().Batch(writes);
}

// ---- The whole save ---------------------------------------------------------------------

bool SaveBasicInfo::SaveData() {
    KeyValueStore& store = Store();
    sweeping_ = true;
    const bool saved = store.Batch([this] {
        SaveInventory();
        SaveQuestsProgressData();
        SaveChestStorageData();
        SaveAllTalentBoxesData();
        SaveTalentsTiersPickedData();
        SavePlayerName();
        SaveFishingBookData();
        SaveFoodAndPotionSkillItems();
        SaveTutorialsData();
        SaveKillingQuestTrackerInfo();
        SaveDurabilityAmount();
        SaveProfessionsLevelAmount();
        SaveDungeonsClearedAmountInfo();
        SaveEnchantmentTableState();
        SaveActiveCrystalNum();
        SaveToggleSoundData();
        SaveToggleGuideData();
        SaveXPData();
        SaveCoinsAmount();
        SavePetEnergyAmount();
        SaveIfPetSkillsUnlocked();
        SavePlayerClassNumData();
        SavePlayerHealth();
        SaveClassPicksAmount();
        SaveWaterCanAmount();
        SaveToolPick();
        SaveSeedPick();
        SaveReputationData();
        if (RelicManager* relics = Live<RelicManager>("RelicManager")) relics->SaveRelicData();
    });
    sweeping_ = false;
    if (!saved) {
        Log::Error("The game could not be saved; the previous save is kept as it was");
        return false;
    }
    if (!store.IsPersistent()) {
        Log::Warning("The game was saved for this session only: the saved game cannot be written");
        return false;
    }
    // Inside an outer batch nothing is durable yet, so there is nothing complete to back up.
    if (onSaveComplete && !store.InBatch()) onSaveComplete();
    return true;
}

void SaveBasicInfo::ResetAllData() {
    sweeping_ = true;
    const bool reset = Store().Batch([this] {
        ResetInventoryData();
        ResetQuestProgressData();
        ResetQuickSlotFoodAndPotionSkillItems();
        ResetChestStorageData();
        ResetTalentsTiersData();
        ResetAllTalentBoxesData();
        ResetPlayerName();
        ResetFishingBookData();
        ResetTutorialsData();
        ResetAllKillingQuestTrackerInfo();
        ResetDurabilityAmount();
        ResetProfessionsLevelAmount();
        ResetDungeonsClearedAmountInfo();
        ResetToggleSoundData();
        ResetToggleGuideData();
        ResetPetEnergyAmount();
        ResetIsPetSkillUnlockedData();
        ResetPlayerClassNumData();
        ResetClassPicksAmount();
        ResetWaterCanAmount();
        ResetToolPick();
        ResetSeedPick();
        ResetCropData();
        ResetReputationData();
        if (RelicManager* relics = Live<RelicManager>("RelicManager")) relics->ResetRelicData();
        KeyValueStore& store = Store();
        store.SetFloat(SaveKeys::kPlayerHealth, 50.0f);
        store.SetInt(SaveKeys::kPlayerLevel, 1);
        store.SetInt(SaveKeys::kPlayerCurrentXP, 0);
        store.SetInt(SaveKeys::kPlayerTargetXP, 100);
        store.SetInt(SaveKeys::kCoins, 0);
    });
    sweeping_ = false;
    if (!reset) Log::Error("The saved game could not be reset; it is kept as it was");
}

// ---- Save groups ------------------------------------------------------------------------

void SaveBasicInfo::SaveInventory() {
    Group([] {
        InventoryManager* inventory = Live<InventoryManager>("InventoryManager");
        if (!inventory) return;
        for (size_t i = 0; i < inventory->allInventorySlots.size(); ++i) {
            const int n = static_cast<int>(i);
            WriteSlot(inventory->allInventorySlots[i], SaveKeys::SlotNum(n), SaveKeys::SlotNumQuantity(n));
        }
    });
}

void SaveBasicInfo::SaveChestStorageData() {
    Group([] {
        ChestStorageManager* chest = Live<ChestStorageManager>("ChestStorageManager");
        if (!chest) return;
        for (size_t i = 0; i < chest->inventorySlotsChestArr.size(); ++i) {
            const int n = static_cast<int>(i);
            WriteSlot(chest->inventorySlotsChestArr[i], SaveKeys::ChestSlotNum(n),
                      SaveKeys::ChestSlotNumQuantity(n));
        }
    });
}

void SaveBasicInfo::SaveQuestsProgressData() {
    Group([] {
        QuestsManager* quests = Live<QuestsManager>("QuestsManager");
        if (!quests) return;
        for (const QuestRecord& quest : quests->allQuests) {
            for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
                SaveKeys::WriteFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)),
                                    quest.isStateCompleteArr[i]);
            }
        }
        ForEachUnlock(*quests, [](const char* key, QuestUpgradeReward& unlock) {
            SaveKeys::WriteFlag(key, unlock.isUpgraded);
        });
        for (const QuestDestinationRecord& destination : quests->destionationGameObjectArr) {
            SaveKeys::WriteFlag(destination.destinationName, destination.isDestinationReached);
        }
    });
}

void SaveBasicInfo::SaveAllTalentBoxesData() {
    Group([] {
        if (TalentsManager* talents = Live<TalentsManager>("TalentsManager")) {
            ForEachTalentBox(*talents, [](const std::string& key, TalentBox& box) {
                SaveKeys::WriteFlag(key, box.isUnlocked);
            });
        }
    });
}

void SaveBasicInfo::SaveTalentsTiersPickedData() {
    Group([] {
        TalentsManager* talents = Live<TalentsManager>("TalentsManager");
        if (!talents) return;
        for (const TalentsSectorSO& sector : talents->sectorsSOArr) {
            SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 1),
                                sector.isTierOnePicked);
            SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 2),
                                sector.isTierTwoPicked);
            SaveKeys::WriteFlag(SaveKeys::TalentTierPicked(sector.talentsSectorType, 3),
                                sector.isTierThreePicked);
        }
    });
}

void SaveBasicInfo::SavePlayerName() {
    Group([] {
        PlayerStatsManager* stats = Live<PlayerStatsManager>("PlayerStatsManager");
        if (!stats) return;
        SaveKeys::WriteFlag(SaveKeys::kIsPlayerNameExist, stats->isName);
        Store().SetString(SaveKeys::kPlayerName, stats->playerName);
    });
}

void SaveBasicInfo::SaveFishingBookData() {
    Group([] {
        if (FishingManager* fishing = Fishing()) {
            for (const FishSO& fish : fishing->allFishSOArr)
                SaveKeys::WriteFlag(fish.fishName, fish.isFishFound);
        }
    });
}

void SaveBasicInfo::SaveFoodAndPotionSkillItems() {
    Group([] {
        PlayerSkillsManager* skills = Skills();
        if (!skills) return;
        Store().SetInt(SaveKeys::kFoodSkillSlot, skills->selectedFoodItemSlotNum);
        Store().SetInt(SaveKeys::kPotionSkillSlot, skills->selectedPotionItemSlotNum);
    });
}

void SaveBasicInfo::SaveTutorialsData() {
    Group([] {
        if (TutorialDialogueManager* tutorials = Tutorials()) {
            for (const TutorialSO& tutorial : tutorials->tutorialsListArr) {
                SaveKeys::WriteFlag(tutorial.tutorialName, tutorial.isCompleted);
            }
        }
    });
}

void SaveBasicInfo::SaveKillingQuestTrackerInfo() {
    Group([] {
        if (KillingQuestsManager* kills = Kills()) {
            for (const auto& [enemy, count] : kills->enemyKillsTrackerDic)
                Store().SetInt(SaveKeys::EnemyKills(enemy), count);
        }
    });
}

void SaveBasicInfo::SaveDurabilityAmount() {
    if (PlayerStatsManager* stats = Live<PlayerStatsManager>("PlayerStatsManager")) {
        Store().SetInt(SaveKeys::kDurabilityAmount, stats->durabilityAmount);
    }
}

void SaveBasicInfo::SaveProfessionsLevelAmount() {
    Group([] {
        ProfessionsManager* professions = Live<ProfessionsManager>("ProfessionsManager");
        if (!professions) return;
        Store().SetFloat(SaveKeys::kProfessionBrewing, professions->brewingProfLevel);
        Store().SetFloat(SaveKeys::kProfessionCrafting, professions->craftingProfLevel);
        Store().SetFloat(SaveKeys::kProfessionFishing, professions->fishingProfLevel);
        Store().SetFloat(SaveKeys::kProfessionCooking, professions->cookingProfLevel);
    });
}

void SaveBasicInfo::SaveDungeonsClearedAmountInfo() {
    if (PlayerStatsManager* stats = Live<PlayerStatsManager>("PlayerStatsManager")) {
        Store().SetInt(SaveKeys::kDungeonsClearedAmount, stats->dungeonsClearedAmount);
    }
}

void SaveBasicInfo::SaveEnchantmentTableState() {
    Group([] {
        EnchantManager* enchant = Live<EnchantManager>("EnchantManager");
        if (!enchant) return;
        SaveKeys::WriteFlag(SaveKeys::kEnchantmentTableState, enchant->isEnchant);
        SaveKeys::WriteFlag(SaveKeys::kIsCrystalBonusActive, enchant->isCrystalActive);
    });
}

void SaveBasicInfo::SaveActiveCrystalNum() {
    if (EnchantManager* enchant = Live<EnchantManager>("EnchantManager")) {
        Store().SetInt(SaveKeys::kActiveCrystalNum, enchant->curPickedCrystalNum);
    }
}

void SaveBasicInfo::SaveToggleSoundData() {
    if (GameManager* game = Live<GameManager>("GameManager"))
        SaveKeys::WriteFlag(SaveKeys::kToggleSound, game->isSound);
}

void SaveBasicInfo::SaveToggleGuideData() {
    if (GameManager* game = Live<GameManager>("GameManager"))
        SaveKeys::WriteFlag(SaveKeys::kToggleGuide, game->isGuide);
}

void SaveBasicInfo::SaveXPData() {
    Group([] {
        XPManager* xp = Live<XPManager>("XPManager");
        if (!xp) return;
        Store().SetInt(SaveKeys::kPlayerLevel, xp->level);
        Store().SetInt(SaveKeys::kPlayerCurrentXP, xp->currentXP);
        Store().SetInt(SaveKeys::kPlayerTargetXP, xp->targetXP);
    });
}

void SaveBasicInfo::SaveCoinsAmount() {
    if (CoinsManager* coins = Live<CoinsManager>("CoinsManager"))
        Store().SetInt(SaveKeys::kCoins, coins->coinsAmount);
}

void SaveBasicInfo::SavePetEnergyAmount() {
    if (FoxAbilities* fox = Live<FoxAbilities>("FoxAbilities"))
        Store().SetInt(SaveKeys::kPetEnergyAmount, fox->curEnergyAmount);
}

void SaveBasicInfo::SaveIfPetSkillsUnlocked() {
    if (FoxAbilities* fox = Live<FoxAbilities>("FoxAbilities")) {
        SaveKeys::WriteFlag(SaveKeys::kIsPetSkillsUnlocked, fox->isPetSkillsUnlocked);
    }
}

void SaveBasicInfo::SavePlayerClassNumData() {
    if (auto* classes = Live<PickPlayerTextureManager>("PickPlayerTextureManager")) {
        Store().SetInt(SaveKeys::kPlayerClassNum, classes->classNum);
    }
}

void SaveBasicInfo::SavePlayerHealth() {
    if (PlayerMovement* player = PlayerMovementScript.Get()) {
        Store().SetFloat(SaveKeys::kPlayerHealth, player->playerHealth);
    } else {
        WarnMissing("PlayerMovement");
    }
}

void SaveBasicInfo::SaveClassPicksAmount() {
    if (auto* classes = Live<PickPlayerTextureManager>("PickPlayerTextureManager")) {
        Store().SetInt(SaveKeys::kClassPicksAmount, classes->classPicksAmount);
    }
}

void SaveBasicInfo::SaveWaterCanAmount() {
    if (WateringCanManager* can = Live<WateringCanManager>("WateringCanManager")) {
        Store().SetFloat(SaveKeys::kWaterCanAmount, can->curWaterAmount);
    }
}

void SaveBasicInfo::SaveToolPick() {
    if (FarmToolsManager* tools = Live<FarmToolsManager>("FarmToolsManager"))
        Store().SetInt(SaveKeys::kToolPick, tools->selectedTool);
}

void SaveBasicInfo::SaveSeedPick() {
    if (FarmToolsManager* tools = Live<FarmToolsManager>("FarmToolsManager"))
        Store().SetInt(SaveKeys::kSeedPick, tools->selectedSeed);
}

void SaveBasicInfo::SaveReputationData() {
    Group([] {
        ReputationManager* reputation = Live<ReputationManager>("ReputationManager");
        if (!reputation) return;
        for (const ReputationNPCSO& resident : reputation->repNPCSOArr) {
            Store().SetInt(SaveKeys::ResidentHearts(resident.NPCNumber), resident.heartAmount);
            Store().SetInt(SaveKeys::ResidentRepBar(resident.NPCNumber), resident.repAmount);
        }
    });
}

// ---- Reset groups -----------------------------------------------------------------------

void SaveBasicInfo::ResetInventoryData() {
    Group([] {
        InventoryManager* inventory = Live<InventoryManager>("InventoryManager");
        if (!inventory) return;
        for (size_t i = 0; i < inventory->allInventorySlots.size(); ++i) {
            Store().SetInt(SaveKeys::SlotNum(static_cast<int>(i)), -1);
            Store().SetInt(SaveKeys::SlotNumQuantity(static_cast<int>(i)), 0);
        }
    });
}

void SaveBasicInfo::ResetChestStorageData() {
    Group([] {
        ChestStorageManager* chest = Live<ChestStorageManager>("ChestStorageManager");
        if (!chest) return;
        for (size_t i = 0; i < chest->inventorySlotsChestArr.size(); ++i) {
            Store().SetInt(SaveKeys::ChestSlotNum(static_cast<int>(i)), -1);
            Store().SetInt(SaveKeys::ChestSlotNumQuantity(static_cast<int>(i)), 0);
        }
    });
}

void SaveBasicInfo::ResetQuestProgressData() {
    Group([this] {
        if (QuestsManager* quests = Live<QuestsManager>("QuestsManager")) {
            for (QuestRecord& quest : quests->allQuests) {
                for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
                    Store().SetInt(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)), 0);
                    quest.isStateCompleteArr[i] = false;
                }
            }
            ForEachUnlock(*quests, [](const char* key, QuestUpgradeReward& unlock) {
                Store().SetInt(key, 0);
                unlock.isUpgraded = false;
            });
            for (const QuestDestinationRecord& destination : quests->destionationGameObjectArr) {
                Store().SetInt(destination.destinationName, 0);
            }
        }
        ResetEnchantmentTableState();
        ResetActiveCrystalNum();
    });
}

void SaveBasicInfo::ResetQuickSlotFoodAndPotionSkillItems() {
    Group([] {
        Store().SetInt(SaveKeys::kFoodSkillSlot, -1);
        Store().SetInt(SaveKeys::kPotionSkillSlot, -1);
    });
}

void SaveBasicInfo::ResetTalentsTiersData() {
    Group([] {
        TalentsManager* talents = Live<TalentsManager>("TalentsManager");
        if (!talents) return;
        for (const TalentsSectorSO& sector : talents->sectorsSOArr) {
            for (int tier = 1; tier <= 3; ++tier)
                Store().SetInt(SaveKeys::TalentTierPicked(sector.talentsSectorType, tier), 0);
        }
    });
}

void SaveBasicInfo::ResetAllTalentBoxesData() {
    Group([] {
        if (TalentsManager* talents = Live<TalentsManager>("TalentsManager")) {
            ForEachTalentBox(*talents, [](const std::string& key, TalentBox&) { Store().SetInt(key, 0); });
        }
    });
}

void SaveBasicInfo::ResetPlayerName() {
    Group([] {
        Store().SetInt(SaveKeys::kIsPlayerNameExist, 0);
        Store().SetString(SaveKeys::kPlayerName, "");
    });
}

void SaveBasicInfo::ResetFishingBookData() {
    Group([] {
        if (FishingManager* fishing = Fishing()) {
            for (const FishSO& fish : fishing->allFishSOArr) Store().SetInt(fish.fishName, 0);
        }
    });
}

void SaveBasicInfo::ResetTutorialsData() {
    Group([] {
        if (TutorialDialogueManager* tutorials = Tutorials()) {
            for (TutorialSO& tutorial : tutorials->tutorialsListArr) {
                Store().SetInt(tutorial.tutorialName, 0);
                tutorial.isStarted = false;
                tutorial.isCompleted = false;
            }
        }
    });
}

void SaveBasicInfo::ResetAllKillingQuestTrackerInfo() {
    Group([] {
        if (KillingQuestsManager* kills = Kills()) {
            for (const auto& entry : kills->enemyKillsTrackerDic)
                Store().SetInt(SaveKeys::EnemyKills(entry.first), 0);
        }
    });
}

void SaveBasicInfo::ResetDurabilityAmount() {
    Store().SetInt(SaveKeys::kDurabilityAmount, 100);
}

void SaveBasicInfo::ResetProfessionsLevelAmount() {
    Group([] {
        Store().SetFloat(SaveKeys::kProfessionBrewing, 0.0f);
        Store().SetFloat(SaveKeys::kProfessionCrafting, 0.0f);
        Store().SetFloat(SaveKeys::kProfessionCooking, 0.0f);
        Store().SetFloat(SaveKeys::kProfessionFishing, 0.0f);
    });
}

void SaveBasicInfo::ResetDungeonsClearedAmountInfo() {
    Store().SetInt(SaveKeys::kDungeonsClearedAmount, 0);
}

void SaveBasicInfo::ResetToggleSoundData() {
    Store().SetInt(SaveKeys::kToggleSound, 1);
}

void SaveBasicInfo::ResetToggleGuideData() {
    Store().SetInt(SaveKeys::kToggleGuide, 1);
}

void SaveBasicInfo::ResetPetEnergyAmount() {
    Store().SetInt(SaveKeys::kPetEnergyAmount, 100);
}

void SaveBasicInfo::ResetIsPetSkillUnlockedData() {
    Store().SetInt(SaveKeys::kIsPetSkillsUnlocked, 0);
}

void SaveBasicInfo::ResetPlayerClassNumData() {
    if (auto* classes = Live<PickPlayerTextureManager>("PickPlayerTextureManager")) {
        Store().SetInt(SaveKeys::kPlayerClassNum, classes->classNum);
    }
}

void SaveBasicInfo::ResetClassPicksAmount() {
    Store().SetInt(SaveKeys::kClassPicksAmount, 0);
}

void SaveBasicInfo::ResetWaterCanAmount() {
    Store().SetFloat(SaveKeys::kWaterCanAmount, 100.0f);
}

void SaveBasicInfo::ResetToolPick() {
    Store().SetInt(SaveKeys::kToolPick, -1);
}

void SaveBasicInfo::ResetSeedPick() {
    Store().SetInt(SaveKeys::kSeedPick, -1);
}

void SaveBasicInfo::ResetCropData() {
    Group([] {
        FarmToolsManager* tools = Live<FarmToolsManager>("FarmToolsManager");
        if (!tools) return;
        for (const CropPlotRecord& plot : tools->cropsObjectsArr) {
            Store().SetInt(SaveKeys::CropId(plot.uniqueObjectString), -1);
            for (int n = 0; n < plot.stageCompleteCount; ++n)
                Store().SetInt(SaveKeys::CropStageComplete(plot.uniqueObjectString, n), 0);
            for (int n = 0; n < plot.stageStartedCount; ++n)
                Store().SetInt(SaveKeys::CropStageStarted(plot.uniqueObjectString, n), 0);
        }
    });
}

void SaveBasicInfo::ResetReputationData() {
    Group([] {
        ReputationManager* reputation = Live<ReputationManager>("ReputationManager");
        if (!reputation) return;
        for (const ReputationNPCSO& resident : reputation->repNPCSOArr) {
            Store().SetInt(SaveKeys::ResidentHearts(resident.NPCNumber), 0);
            Store().SetInt(SaveKeys::ResidentRepBar(resident.NPCNumber), 0);
        }
    });
}

void SaveBasicInfo::ResetEnchantmentTableState() {
    Group([] {
        Store().SetInt(SaveKeys::kEnchantmentTableState, 0);
        Store().SetInt(SaveKeys::kIsCrystalBonusActive, 0);
    });
    if (EnchantManager* enchant = Live<EnchantManager>("EnchantManager"))
        enchant->UpdateDecorationsObjectsState();
}

void SaveBasicInfo::ResetActiveCrystalNum() {
    Store().SetInt(SaveKeys::kActiveCrystalNum, -1);
}

// ---- The new-game question and the new-save sequence -------------------------------------

void SaveBasicInfo::OpenNewSaveConfirmTab() {
    SceneObject* tab = newGameConfirmTab.Get();
    if (!tab) return;
    for (auto& [text, key] : newGameConfirmTexts) {
        if (Text* label = text.Get()) label->text = Localize(key);
    }
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*tab);
    } else {
        tab->SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

void SaveBasicInfo::CloseNewSaveConfirmTab() {
    SceneObject* tab = newGameConfirmTab.Get();
    if (!tab) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(tab);
    } else {
        tab->SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

void SaveBasicInfo::StartNewSave() {
    StartSequence(NewSaveSequence());
}

Sequence SaveBasicInfo::NewSaveSequence() {
    if (UIImage* splash = splashImage.Get()) {
        splash->sceneObject().SetActive(true);
        splash->SetEnabled(true);
    }
    if (SceneObject* bar = loadingBarGO.Get()) bar->SetActive(true);
    if (LoadingBar* bar = LoadingBar::instance.Get())
        bar->ActivateLoadingBar(Localize("LoadingBar.DeletingSavedData"));
    ResetAllData();
    co_await Wait(3.0f);
    if (SceneObject* bar = loadingBarGO.Get()) bar->SetActive(false);
    // Replaces this scene at the start of the next frame; every manager starts again on the
    // reset values and the missing name leads into the new-character flow.
    SceneManager::Current().LoadScene(kPlayerBaseScene);
}

}  // namespace game
