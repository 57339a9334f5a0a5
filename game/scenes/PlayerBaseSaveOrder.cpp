/*
 * Saves or resets the whole game by walking a fixed list of managers and calling their own save or
 * reset methods. Both walks go through one helper, which finds the live manager of a class and
 * hands it to a small lambda, or logs a warning and moves on. No data passes between the steps
 * here, so the order of the calls is the only thing that ties them together. Some managers are
 * visited several times in a walk, because their values belong at different places in that order.
 */
#include "game/scenes/PlayerBaseSaveOrder.h"

#include "engine/core/Log.h"
#include "game/companion/FoxAbilities.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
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

using namespace engine;

namespace game {
namespace {

/// Runs `step` on the live manager of class T, or warns that its values were skipped.
template <typename T, typename Step>
void With(const char* name, Step step) {
    // The instance is read again at every step, so a manager that disappears halfway through a
    // walk is skipped from then on instead of being called through an old pointer.
    if (T* manager = T::instance.Get()) {
        step(*manager);
    } else {
        // Warns once per step, not once per manager: with no PlayerStatsManager, a full save logs
        // this three times. The name is used for the message alone, so it has to be kept in line
        // with T by hand.
        Log::Warning("Saved game: there is no {} in the scene, so its values were skipped", name);
    }
}

}  // namespace

void PlayerBaseSaveOrder::SaveAll() const {
    With<InventoryManager>("InventoryManager", [](auto& m) { m.SaveInventory(); });
    With<QuestsManager>("QuestsManager", [](auto& m) { m.SaveQuestsProgressData(); });
    With<ChestStorageManager>("ChestStorageManager", [](auto& m) { m.SaveChestStorageData(); });
    // The order inside a step counts as well: a save writes the boxes first and then the tiers,
    // while the reset takes the tiers first.
    With<TalentsManager>("TalentsManager", [](auto& m) {
        m.SaveAllTalentBoxesData();
        m.SaveTalentsTiersPickedData();
    });
    // The first of three visits to this manager. The name, the durability and the dungeon count
    // are separate steps with other managers between them, so joining them would change the
    // writing order.
    With<PlayerStatsManager>("PlayerStatsManager", [](auto& m) { m.SavePlayerName(); });
    With<FishingManager>("FishingManager", [](auto& m) { m.SaveFishingBookData(); });
    With<PlayerSkillsManager>("PlayerSkillsManager", [](auto& m) { m.SaveFoodAndPotionSkillItems(); });
    With<TutorialDialogueManager>("TutorialDialogueManager", [](auto& m) { m.SaveTutorialsData(); });
    With<KillingQuestsManager>("KillingQuestsManager", [](auto& m) { m.SaveKillingQuestTrackerInfo(); });
    With<PlayerStatsManager>("PlayerStatsManager", [](auto& m) { m.SaveDurabilityAmount(); });
    With<ProfessionsManager>("ProfessionsManager", [](auto& m) { m.SaveProfessionsLevelAmount(); });
    With<PlayerStatsManager>("PlayerStatsManager", [](auto& m) { m.SaveDungeonsClearedAmountInfo(); });
    With<EnchantManager>("EnchantManager", [](auto& m) {
        m.SaveEnchantmentTableState();
        m.SaveActiveCrystalNum();
    });
    With<GameManager>("GameManager", [](auto& m) {
        m.SaveToggleSoundData();
        m.SaveToggleGuideData();
    });
    With<XPManager>("XPManager", [](auto& m) { m.SaveXPData(); });
    With<CoinsManager>("CoinsManager", [](auto& m) { m.SaveCoinsAmount(); });
    With<FoxAbilities>("FoxAbilities", [](auto& m) {
        m.SavePetEnergyAmount();
        m.SaveIfPetSkillsUnlocked();
    });
    // The class number goes before the player's health and the count of class picks after it,
    // which is why this manager appears twice around PlayerMovement.
    With<PickPlayerTextureManager>("PickPlayerTextureManager", [](auto& m) { m.SavePlayerClassNumData(); });
    With<PlayerMovement>("PlayerMovement", [](auto& m) { m.SavePlayerHealth(); });
    With<PickPlayerTextureManager>("PickPlayerTextureManager", [](auto& m) { m.SaveClassPicksAmount(); });
    With<WateringCanManager>("WateringCanManager", [](auto& m) { m.SaveWaterCanAmount(); });
    With<FarmToolsManager>("FarmToolsManager", [](auto& m) {
        m.SaveToolPick();
        m.SaveSeedPick();
    });
    With<ReputationManager>("ReputationManager", [](auto& m) { m.SaveReputationData(); });
    With<RelicManager>("RelicManager", [](auto& m) { m.SaveRelicData(); });
}

void PlayerBaseSaveOrder::ResetAll() const {
    // Not a mirror of SaveAll: the enchanting, quick-slot, experience, coin and health steps stand
    // at other places in this list. A group added to one method has to be placed in the other with
    // its own order in mind.
    With<InventoryManager>("InventoryManager", [](auto& m) { m.ResetInventoryData(); });
    With<QuestsManager>("QuestsManager", [](auto& m) { m.ResetQuestProgressData(); });
    // The enchanting table is a quest's reward, so its reset follows the quests'.
    With<EnchantManager>("EnchantManager", [](auto& m) {
        m.ResetEnchantmentTableState();
        m.ResetActiveCrystalNum();
    });
    With<PlayerSkillsManager>("PlayerSkillsManager",
                              [](auto& m) { m.ResetQuickSlotFoodAndPotionSkillItems(); });
    With<ChestStorageManager>("ChestStorageManager", [](auto& m) { m.ResetChestStorageData(); });
    With<TalentsManager>("TalentsManager", [](auto& m) {
        m.ResetTalentsTiersData();
        m.ResetAllTalentBoxesData();
    });
    With<PlayerStatsManager>("PlayerStatsManager", [](auto& m) { m.ResetPlayerName(); });
    With<FishingManager>("FishingManager", [](auto& m) { m.ResetFishingBookData(); });
    With<TutorialDialogueManager>("TutorialDialogueManager", [](auto& m) { m.ResetTutorialsData(); });
    With<KillingQuestsManager>("KillingQuestsManager", [](auto& m) { m.ResetAllKillingQuestTrackerInfo(); });
    With<PlayerStatsManager>("PlayerStatsManager", [](auto& m) { m.ResetDurabilityAmount(); });
    With<ProfessionsManager>("ProfessionsManager", [](auto& m) { m.ResetProfessionsLevelAmount(); });
    With<PlayerStatsManager>("PlayerStatsManager", [](auto& m) { m.ResetDungeonsClearedAmountInfo(); });
    With<GameManager>("GameManager", [](auto& m) {
        m.ResetToggleSoundData();
        m.ResetToggleGuideData();
    });
    With<FoxAbilities>("FoxAbilities", [](auto& m) {
        m.ResetPetEnergyAmount();
        m.ResetIsPetSkillUnlockedData();
    });
    // Both class values are reset in one step here, with the health left for later, unlike the
    // save, which puts the health between them.
    With<PickPlayerTextureManager>("PickPlayerTextureManager", [](auto& m) {
        m.ResetPlayerClassNumData();
        m.ResetClassPicksAmount();
    });
    With<WateringCanManager>("WateringCanManager", [](auto& m) { m.ResetWaterCanAmount(); });
    // Crop data is cleared along with the tool and seed picks. SaveAll has no crop step, so the
    // two lists differ for this manager.
    With<FarmToolsManager>("FarmToolsManager", [](auto& m) {
        m.ResetToolPick();
        m.ResetSeedPick();
        m.ResetCropData();
    });
    With<ReputationManager>("ReputationManager", [](auto& m) { m.ResetReputationData(); });
    With<RelicManager>("RelicManager", [](auto& m) { m.ResetRelicData(); });
    // Health, experience and coins close the list, so any change that earlier resets make to them
    // is overwritten by these.
    With<PlayerMovement>("PlayerMovement", [](auto& m) { m.ResetPlayerHealth(); });
    With<XPManager>("XPManager", [](auto& m) { m.ResetXPData(); });
    With<CoinsManager>("CoinsManager", [](auto& m) { m.ResetCoinsAmount(); });
}

}  // namespace game
