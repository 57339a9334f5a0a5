#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/upkeep/CrystalSO.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// The enchanting table and the crystal set into the equipment's enchant slot. Choosing a
/// crystal is free and lasts until the player pays to take it out; the set crystal adds its
/// bonus to melee or range damage, or takes it off the melee or range cooldown. Found on
/// "_QuestsManager". The table panel's half of the class is in EnchantManagerPanel.cpp.
class EnchantManager : public engine::Component {
public:
    static engine::ObjectRef<EnchantManager> instance;
    static constexpr const char* kHostName = "_QuestsManager";
    /// Coins paid to take the set crystal out.
    static constexpr int kResetCrystalCost = 10;

    /// The table is unlocked (its decorations shown).
    bool isEnchant = false;
    /// A crystal is set.
    bool isCrystalActive = false;
    /// Index in crystalsSOArr of the set crystal, -1 for none (an absent value reads 0).
    int curPickedCrystalNum = -1;
    /// Type of the set crystal (meaningful while isCrystalActive).
    CrystalType curActiveCrystalTypeBonus = CrystalType::PurpleMeleeAttackPower;
    /// The four crystals, in the order BlueMeleeAttackSpeed, GreenRangeAttackSpeed,
    /// PurpleMeleeAttackPower, YellowRangeAttackPower.
    std::vector<CrystalSO> crystalsSOArr;

    // ---- Scene data (any of them may be unset) -------------------------------------------
    /// Decorations shown before and after the unlock.
    engine::ObjectRef<engine::SceneObject> enchantLockedItems;
    engine::ObjectRef<engine::SceneObject> enchantUnlockedItems;
    /// One entry per crystal: its second child is its picture, its third its pick button.
    std::vector<engine::ObjectRef<engine::SceneObject>> crystalsPrefabsUIArr;
    /// The question that confirms taking the crystal out, and the table panel.
    engine::ObjectRef<engine::SceneObject> resetCrystalQuestionTab;
    engine::ObjectRef<engine::SceneObject> enchantmentTableTab;
    /// The set crystal on the table panel and in the inventory panel's enchant slot.
    engine::ObjectRef<engine::UIImage> activeCrystalImage;
    engine::ObjectRef<engine::UIImage> enchantSlotInsideInventoryImage;
    /// A crystal's description and its background.
    engine::ObjectRef<engine::Text> crystalDescText;
    engine::ObjectRef<engine::UIImage> descBgImg;
    /// The empty picture (atlas-owned).
    const engine::Sprite* transSprite = nullptr;

    void Awake() override;
    /// Hides the description, the panel and the question; loads the saved state; shows the
    /// pick buttons exactly when no crystal is set; refreshes the decorations and pictures.
    void Start() override;

    // ---- Bonus ---------------------------------------------------------------------------
    /// The bonus of this type now in force: the set crystal's bonusValue when it is of this
    /// type, else 0.
    float CalculateBonus(CrystalType type) const;
    bool IsCrystalBonusActive() const { return isCrystalActive; }
    CrystalType ReturnCurCrystalActieBonus() const { return curActiveCrystalTypeBonus; }
    /// The position of a crystal type in crystalsSOArr.
    static int ReturnCrystalIndexByType(CrystalType type);
    /// The class-wide bonus: 0 without an enchanting manager.
    static float ReturnActiveBonus(CrystalType type);

    // ---- Choosing ------------------------------------------------------------------------
    /// Sets crystal `crystalNum` (its pick button) and saves. Refused while a crystal is set
    /// (it has to be taken out, and paid for, first) and for a number that is no crystal.
    void UpdateActiveCrystalBonus(int crystalNum);
    /// The question's yes: with at least kResetCrystalCost coins, pays them and takes the
    /// crystal out, then saves; with fewer, the alert "Alerts.YouDontHaveEnoughCoins" and
    /// nothing changes. Nothing is charged when no crystal is set.
    void ResetCrystal();
    /// Clears the choice in memory: no crystal, empty pictures, pick buttons shown.
    void ResetCrystalPick();
    /// A new game: clears the choice and the table's unlock.
    void ResetCurPickedCrystalNum();
    /// Sets isEnchant (the quest reward) and refreshes the decorations.
    void UpdateIsEnchantState(bool isEnchantState);

    // ---- Display (EnchantManagerPanel.cpp) -----------------------------------------------
    void OpenEnchantmentTableTab();
    void CloseEnchantmentTableTab();
    /// Shows a crystal's description (clicking the crystal).
    void ShowCrystalDescription(int crystalNum);
    /// Opens the question that confirms taking the crystal out (only while one is set).
    void ResetActiveCrystalTab();
    void CloseResetCrystalQuestionTab();
    void ToggleAllPickButtons(bool isActive);
    /// Shows the set crystal in the inventory's inspect panel (clicking the enchant slot).
    void UpdateCrystalDescOnInventory();
    void UpdateEnchantSlotOnInventoryUI();
    void UpdateActiveCrystalOnEnchantmentTableUI();
    /// Each crystal entry shows its crystal's picture.
    void InitCrystalsDetails();
    /// Shows the unlocked decorations and hides the locked ones when isEnchant, else the reverse.
    void UpdateDecorationsObjectsState();
    void ClearCrystalDescription();

    // ---- Saved state ---------------------------------------------------------------------
    /// Loads isEnchant and isCrystalActive.
    void LoadEnchantmentTableState();
    /// Loads curPickedCrystalNum.
    void LoadActiveCrystalNum();
    /// Writes isEnchant and isCrystalActive (the crystal bonus changes, a quest reward).
    void SaveEnchantmentTableState();
    /// Writes curPickedCrystalNum under "ActiveCrystalNum".
    void SaveActiveCrystalNum();
    /// New game: the table stored as locked and no bonus running; then the decorations are
    /// refreshed from the live state.
    void ResetEnchantmentTableState();
    /// New game: no crystal picked (-1).
    void ResetActiveCrystalNum();

private:
    /// The set crystal's record, or nullptr when none is set.
    const CrystalSO* ReturnActiveCrystal() const;
    /// A loaded crystal that names no record (a damaged save) counts as none.
    void DropUnknownSavedCrystal();
    void SaveCrystalChoice();
    void ClickSound() const;
};

}  // namespace game
