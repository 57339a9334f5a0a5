#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class PlayerMovement;

/// Writes the whole saved game in one sweep (SaveData), writes a new game's values over it
/// (ResetAllData) and runs the new-save sequence. Each Save*/Reset* operation writes the keys of
/// one group from the owning manager's live fields; other managers call them when their values
/// change. SaveData is one store transaction: a save is kept whole or not at all.
///
/// Managers are reached through their `instance`, except the fishing, skills, tutorial and kill
/// managers, which are found by their host objects' names. A group whose manager is missing is
/// skipped with a warning.
class SaveBasicInfo : public engine::Component {
public:
    static engine::ObjectRef<SaveBasicInfo> instance;

    /// Source of the player's health for "PlayerHealth".
    engine::ObjectRef<PlayerMovement> PlayerMovementScript;
    /// Shown while the new-save sequence deletes the saved data; the LoadingBar manager on it
    /// gets the text.
    engine::ObjectRef<engine::SceneObject> loadingBarGO;
    /// The full-screen cover enabled during the new-save sequence.
    engine::ObjectRef<engine::UIImage> splashImage;
    /// The panel that asks whether to start a new game; hidden at start.
    engine::ObjectRef<engine::SceneObject> newGameConfirmTab;
    /// The panel's texts and their localization keys, localized each time the panel opens.
    std::vector<std::pair<engine::ObjectRef<engine::Text>, std::string>> newGameConfirmTexts;

    /// Wired by the launcher, may be left empty: runs after every SaveData whose transaction committed (the
    /// launcher backs up the file here); never after a failed one, nor for a store that is not kept, nor
    /// when SaveData ran inside someone else's batch.
    std::function<void()> onSaveComplete;

    void Awake() override;
    void Start() override;

    /// Writes the whole saved game from live state, in one transaction (see the .cpp for the
    /// order). Engine thread; finishes within the calling frame. True when the save is kept: its
    /// transaction committed to a store that lasts; false leaves the previous save as it was.
    bool SaveData();
    /// Writes a new game's value of every key it covers, in one transaction. Leaves the
    /// language, every "LastTimeClicked..." and every "...isItemGiven" key as they are.
    void ResetAllData();

    void SaveInventory();
    void SaveChestStorageData();
    void SaveQuestsProgressData();
    void SaveAllTalentBoxesData();
    void SaveTalentsTiersPickedData();
    void SavePlayerName();
    void SaveFishingBookData();
    void SaveFoodAndPotionSkillItems();
    void SaveTutorialsData();
    void SaveKillingQuestTrackerInfo();
    void SaveDurabilityAmount();
    void SaveProfessionsLevelAmount();
    void SaveDungeonsClearedAmountInfo();
    void SaveEnchantmentTableState();
    void SaveActiveCrystalNum();
    void SaveToggleSoundData();
    void SaveToggleGuideData();
    void SaveXPData();
    void SaveCoinsAmount();
    void SavePetEnergyAmount();
    void SaveIfPetSkillsUnlocked();
    void SavePlayerClassNumData();
    void SavePlayerHealth();
    void SaveClassPicksAmount();
    void SaveWaterCanAmount();
    void SaveToolPick();
    void SaveSeedPick();
    void SaveReputationData();

    void ResetInventoryData();
    void ResetChestStorageData();
    /// Also clears the stage flags and the unlock flags in memory, and runs the two enchanting
    /// resets after the unlock keys.
    void ResetQuestProgressData();
    void ResetQuickSlotFoodAndPotionSkillItems();
    void ResetTalentsTiersData();
    void ResetAllTalentBoxesData();
    void ResetPlayerName();
    void ResetFishingBookData();
    /// Also clears isStarted and isCompleted of every tutorial in memory.
    void ResetTutorialsData();
    /// Writes 0 for every kind; the in-memory counts are not touched.
    void ResetAllKillingQuestTrackerInfo();
    void ResetDurabilityAmount();
    void ResetProfessionsLevelAmount();
    void ResetDungeonsClearedAmountInfo();
    void ResetToggleSoundData();
    void ResetToggleGuideData();
    void ResetPetEnergyAmount();
    void ResetIsPetSkillUnlockedData();
    /// Writes the class number the class manager holds now.
    void ResetPlayerClassNumData();
    void ResetClassPicksAmount();
    void ResetWaterCanAmount();
    void ResetToolPick();
    void ResetSeedPick();
    void ResetCropData();
    void ResetReputationData();
    /// Also has the enchanting manager refresh its decorations.
    void ResetEnchantmentTableState();
    void ResetActiveCrystalNum();

    /// Open or close the new-game question with the tab animation and a pop sound (buttons).
    void OpenNewSaveConfirmTab();
    void CloseNewSaveConfirmTab();
    /// The confirm button: covers the screen, shows the loading bar, resets every stored value,
    /// waits 3 s and loads "PlayerBase" again, which starts a new game.
    void StartNewSave();

private:
    /// Runs one group's writes as a transaction of its own, or straight into the running sweep of
    /// SaveData or ResetAllData (so a failed write there undoes the whole sweep).
    void Group(const std::function<void()>& writes);
    engine::Sequence NewSaveSequence();

    bool sweeping_ = false;
};

}  // namespace game
