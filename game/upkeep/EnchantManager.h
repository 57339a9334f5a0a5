#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The enchanting table and the set crystal. At start it loads whether the table is unlocked,
/// whether a crystal bonus runs and which crystal is set; the game cannot enchant with them yet.
/// Found on "_QuestsManager".
class EnchantManager : public engine::Component {
public:
    static engine::ObjectRef<EnchantManager> instance;
    static constexpr const char* kHostName = "_QuestsManager";

    /// The table is unlocked (its decorations shown).
    bool isEnchant = false;
    /// A crystal is set.
    bool isCrystalActive = false;
    /// Index of the set crystal, -1 for none (an absent value reads 0).
    int curPickedCrystalNum = -1;
    /// Decorations shown before and after the unlock; either may be unset.
    engine::ObjectRef<engine::SceneObject> enchantLockedItems;
    engine::ObjectRef<engine::SceneObject> enchantUnlockedItems;

    void Awake() override;
    void Start() override;

    /// Loads isEnchant and isCrystalActive.
    void LoadEnchantmentTableState();
    /// Loads curPickedCrystalNum.
    void LoadActiveCrystalNum();
    /// Shows the unlocked decorations and hides the locked ones when isEnchant, else the reverse.
    void UpdateDecorationsObjectsState();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes isEnchant and isCrystalActive (the crystal bonus changes, a quest reward).
    void SaveEnchantmentTableState();
    /// Writes curPickedCrystalNum under "ActiveCrystalNum".
    void SaveActiveCrystalNum();
    /// New game: the table stored as locked and no bonus running; then the decorations are
    /// refreshed from the live state.
    void ResetEnchantmentTableState();
    /// New game: no crystal picked (-1).
    void ResetActiveCrystalNum();
};

}  // namespace game
