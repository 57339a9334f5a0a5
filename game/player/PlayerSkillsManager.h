#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The combat skills' cooldowns and the quick food and potion buttons. At start it loads which
/// inventory slots the two quick buttons use. Found on "_PlayerSkillsManager".
///
/// Each skill has a flag that is true while its cooldown runs (`isMeleeAttack`, `isRangeAttack`,
/// `isDash`, `isFood`, `isPotion`); Trigger...CD sets it and counts the cooldown down in game
/// seconds, clearing the flag when it runs out. A cooldown's length is its base value less what
/// the owned talents take off, fixed when it starts.
class PlayerSkillsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerSkillsManager> instance;
    static constexpr const char* kHostName = "_PlayerSkillsManager";

    enum class Skill { Melee, Range, Dash, Food, Potion, Count };

    /// Indices into InventoryManager::allInventorySlots of the chosen quick food and potion;
    /// -1 = none. An absent value reads 0, the first slot.
    int selectedFoodItemSlotNum = -1;
    int selectedPotionItemSlotNum = -1;

    // ---- Cooldowns (true while the skill waits) -------------------------------------------
    bool isMeleeAttack = false;
    bool isRangeAttack = false;
    bool isDash = false;
    bool isFood = false;
    bool isPotion = false;

    /// Base cooldowns in game seconds.
    float meleeAttackCD = 0.6f;
    float rangeAttackCD = 0.9f;
    float dashCD = 1.5f;
    float foodCD = 5.0f;
    float potionCD = 5.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Loads both choices.
    void LoadFoodAndPotionSelectedItems();

    void TriggerMeleeAttackCD() { Trigger(Skill::Melee); }
    void TriggerRangeAttackCD() { Trigger(Skill::Range); }
    void TriggerDashCD() { Trigger(Skill::Dash); }
    void TriggerFoodCD() { Trigger(Skill::Food); }
    void TriggerPotionCD() { Trigger(Skill::Potion); }
    /// Seconds left of a skill's cooldown (0 when ready).
    float RemainingCD(Skill skill) const { return remaining_[static_cast<int>(skill)]; }
    /// The length of a skill's cooldown in seconds: its base value, shortened by the talents
    /// that own it (TalentsManager's tuning). The attack-speed stats, consumable bonuses and
    /// crystals that also shorten the attacks' cooldowns join here once they exist.
    float ReturnEffectiveCD(Skill skill) const;

    /// Uses the chosen quick food (potion) through the inventory, which heals or starts the
    /// bonus, takes one unit and stores itself; nothing without a choice.
    void UseSelectedFoodItem();
    void UseSelectedPotionItem();
    /// Clears a choice (the slot emptied, or a new game).
    void ResetSelectedFoodSlotNum() { selectedFoodItemSlotNum = -1; }
    void ResetSelectedPotionSlotNum() { selectedPotionItemSlotNum = -1; }

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes the slots of the quick food and potion buttons (a quick slot is chosen).
    void SaveFoodAndPotionSkillItems();
    /// New game: both quick buttons stored as unset (-1).
    void ResetQuickSlotFoodAndPotionSkillItems();

private:
    void Trigger(Skill skill);
    bool& Flag(Skill skill);

    float remaining_[static_cast<int>(Skill::Count)] = {};
};

}  // namespace game
