#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class FoxFoodSlot;
class FoxSkillSlot;
class UISpriteAnimation;

/// The fox companion's energy, its three snacks and its five abilities, and the panel that
/// feeds it and uses them. Energy runs from 0 to maxEnergy; snacks raise it, abilities spend
/// it: a heal and four timed attack bonuses run as consumable bonuses. Everything is refused,
/// with a world alert and without spending anything, while the fox stays at home, while the
/// panel is locked, or without energy enough. The energy and the unlock are stored at once.
/// Host object: "_FoxAbilities".
class FoxAbilities : public engine::Component {
public:
    static engine::ObjectRef<FoxAbilities> instance;
    static constexpr const char* kHostName = "_FoxAbilities";
    static constexpr int kSnackCount = 3;

    /// One snack: its item, the energy it gives and its alerts.
    struct Snack {
        int itemCode;
        int energy;
        const char* restoredKey;
        const char* missingKey;
    };
    static constexpr std::array<Snack, kSnackCount> kSnacks{{
        {9500, 5, "Alerts.Restored5PetEnergy", "Alerts.OutOfFoxTreats"},
        {9501, 10, "Alerts.Restored10PetEnergy", "Alerts.OutOfFoxSnacks"},
        {9502, 15, "Alerts.Restored15PetEnergy", "Alerts.OutOfFoxBiscuits"},
    }};

    // ---- Design tuning (data/design/fox.json) ---------------------------------------------
    int hpBonus = 0;
    int hpBonusEnergyCost = 0;
    int meleeAPBonusAmount = 0, meleeAPDuration = 0, meleeASBonusAmount = 0, meleeASDuration = 0;
    int meleeEnergyCost = 0;
    int rangeAPBonusAmount = 0, rangeAPDuration = 0, rangeASBonusAmount = 0, rangeASDuration = 0;
    int rangeEnergyCost = 0;

    /// Current energy, 0 to maxEnergy (absent: 0).
    int curEnergyAmount = 0;
    /// The abilities panel is unlocked.
    bool isPetSkillsUnlocked = false;
    int maxEnergy = 100;
    /// The selected snack (1 to 3), -1 for none.
    int curSelectedPetSnackNum = -1;
    FoxSkill curSelectedFoxSkill = FoxSkill::NONE;

    // ---- The panel --------------------------------------------------------------------------
    engine::ObjectRef<engine::SceneObject> petSkillsTab;
    engine::ObjectRef<engine::UIImage> energyBarImage;
    engine::ObjectRef<engine::Text> energyAmountText;
    engine::ObjectRef<engine::Text> skillDescriptionText;
    std::array<engine::ObjectRef<engine::Text>, kSnackCount> snackQtyTexts;
    std::vector<engine::ObjectRef<FoxFoodSlot>> foxFoodSlots;
    std::vector<engine::ObjectRef<FoxSkillSlot>> foxSkillSlots;
    /// The fox's picture on the panel, animated while it is open.
    engine::ObjectRef<UISpriteAnimation> foxPictureAnimation;
    /// The HUD button that opens the panel, shown once it is unlocked.
    engine::ObjectRef<engine::SceneObject> openButtonGO;

    void Awake() override;
    void Start() override;

    /// Reads "PetEnergyAmount".
    void LoadPetEnergyAmount();
    /// Reads "IsPetSkillsUnlocked".
    void LoadIsPetSkillsUnlockedData();

    /// Unlocks (or locks) the panel and stores it: the quest reward's call.
    void UpdateIsPetSkillsUnlockedState(bool isUnlocked);

    void OpenPetSkillsTab();
    void ClosePetSkillTab();
    /// Feeds the selected snack.
    void FeedFox();
    /// Uses the selected ability.
    void UsePetCurrentSkill();
    void SelectSnack(int snackNum);
    void SelectSkill(FoxSkill skill);

    /// Feeds snack 1 to 3: refused at full energy or without the snack in the bag.
    void RestorePetEnergy(int snackNum);
    void HealSkill();
    void MeleeAPSkill();
    void MeleeASSkill();
    void RangeAPSkill();
    void RangeASSkill();
    void UpdateSkillDescription(FoxSkill skill);

    int ReturnCurrentEnergy() const { return curEnergyAmount; }
    bool IsEnoughEnergy(int amount) const { return curEnergyAmount >= amount; }
    /// Never below 0.
    void ReduceEnergyAmount(int amount);
    /// Never above maxEnergy.
    void IncreaseEnergyAmount(int amount);
    void UpdateEnergyAmountBarUI();
    void UpdatePetFoodQtyAmuntUI();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes curEnergyAmount under "PetEnergyAmount".
    void SavePetEnergyAmount();
    /// Writes isPetSkillsUnlocked under "IsPetSkillsUnlocked".
    void SaveIfPetSkillsUnlocked();
    /// Stores a full 100 energy (new game, new-game start, a quest reward); reload to use it.
    void ResetPetEnergyAmount();
    /// Stores the abilities as locked (new game, new-game start); reload to use it.
    void ResetIsPetSkillUnlockedData();

private:
    /// A timed attack bonus through the consumable bonuses, for `cost` energy.
    void BuffSkill(ConsumableBonusType type, int cost, int duration, int amount,
                   const char* alreadyActiveKey);
    /// Spends `cost`, redraws the bar, shows the spent energy and stores it.
    void SpendEnergy(int cost);
    /// The fox is away from the player's side: it stays at home.
    static bool IsFoxAtHome();
    void ClearSelections();
    void ShowOpenButton();
};

}  // namespace game
