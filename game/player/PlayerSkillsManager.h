#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"
#include "game/player/SkillBarUI.h"

namespace engine {
class Sprite;
}

namespace game {

class InventorySlot;

/// The cooldowns of the five quick actions (melee, range, dash, food, potion) and the quick food
/// and potion buttons, on both skill bars. At start it loads which inventory slots the two quick
/// buttons use and draws them 0.4 s later, once the inventory has loaded. Found on
/// "_PlayerSkillsManager".
///
/// Each action has a flag that is true while its cooldown runs (`isMeleeAttack`, `isRangeAttack`,
/// `isDash`, `isFood`, `isPotion`); the player's actions refuse while it is set. A cooldown's
/// timer counts the game seconds since it began against its effective length, which is
/// recomputed every frame, so equipment, bonuses and talents changed meanwhile count at once.
class PlayerSkillsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerSkillsManager> instance;
    static constexpr const char* kHostName = "_PlayerSkillsManager";
    /// Seconds after start before the quick buttons are drawn.
    static constexpr float kQuickButtonsDelay = 0.4f;

    enum class Skill { Melee, Range, Dash, Food, Potion, Count };

    /// Indices into InventoryManager::allInventorySlots of the chosen quick food and potion;
    /// -1 = none. An absent value reads 0, the first slot.
    int selectedFoodItemSlotNum = -1;
    int selectedPotionItemSlotNum = -1;

    // ---- Cooldowns (true while the action waits) ------------------------------------------
    bool isMeleeAttack = false;
    bool isRangeAttack = false;
    bool isDash = false;
    bool isFood = false;
    bool isPotion = false;

    /// Base cooldowns in game seconds (scene values).
    float meleeCD = 0.6f;
    float rangeCD = 0.9f;
    float dashCD = 1.5f;
    float foodCD = 5.0f;
    float potionCD = 5.0f;
    /// Game seconds since each cooldown began.
    float meleeTimer = 0.0f;
    float rangeTimer = 0.0f;
    float dashTimer = 0.0f;
    float foodTimer = 0.0f;
    float potionTimer = 0.0f;

    // ---- The two skill bars (scene data) --------------------------------------------------
    SkillBarUI mobileBar;
    SkillBarUI pcBar;
    /// Shown on a quick button without an item, and on the choice's emptied entries.
    const engine::Sprite* transperantSprite = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Loads both choices.
    void LoadFoodAndPotionSelectedItems();

    /// Start a cooldown: timer 0, both overlays shown empty, flag set.
    void TriggerMeleeAttackCD() { Trigger(Skill::Melee); }
    void TriggerRangeAttackCD() { Trigger(Skill::Range); }
    void TriggerDashCD() { Trigger(Skill::Dash); }
    void TriggerFoodCD() { Trigger(Skill::Food); }
    void TriggerPotionCD() { Trigger(Skill::Potion); }
    /// Hides the ten overlays.
    void ResetSkillCds();
    /// Seconds left of a running cooldown (0 when it is not running).
    float RemainingCD(Skill skill) const;
    /// The effective length of a cooldown in seconds: the base value less the owned talent's
    /// time, the running consumable bonus, the active crystal's bonus and the attack-speed stat
    /// (melee one hundredth of a second per point, range one tenth).
    float ReturnEffectiveCD(Skill skill) const;
    /// The seconds the running consumable bonus of this kind takes off a cooldown; 0 while none
    /// of that kind runs.
    float ReturnConsumableBonusCdReduction(ConsumableBonusType bonusType) const;
    /// The seconds the set crystal of this kind takes off a cooldown; 0 without one.
    float ReturnCrystalCdReduction(CrystalType crystalType) const;

    // ---- Quick-item choice ----------------------------------------------------------------
    /// Opens the choose-kind panel (both bars) with a pop of the settings button.
    void EnableSwapTypeTab();
    /// Opens the choose-item panel with the inventory's food (potion) slots.
    void DisplayFoodItemsToUse();
    void DisplayPotionItemsToUse();
    /// Chooses entry `slotNum` of the inventory's food (potion) slots. A slot with an item of
    /// the kind is drawn on the quick button and both choices are stored at once.
    void ChoseFoodItemToQuickTab(int slotNum);
    void ChosePotionItemToQuickTab(int slotNum);
    /// Hides the three panels of both bars.
    void CloseAllTabs();

    /// Uses the chosen quick food (potion) through the inventory, which heals or starts the
    /// bonus and takes one unit; redraws the button and stores the inventory. Nothing without a choice.
    void UseSelectedFoodItem();
    void UseSelectedPotionItem();
    /// Redraws a quick button's count from its chosen slot (the inventory's stacks changed).
    void UpdateSelectedFoodQuickSlotQty();
    void UpdateSelectedPotionQuickSlotQty();
    /// Clears a choice (the slot emptied, or a new game) and its button.
    void ResetSelectedFoodSlotNum();
    void ResetSelectedPotionSlotNum();
    /// Draws both quick buttons from the choices.
    void IntializeItemsOnSkillButtonsUI();
    /// Draws the quick button of `itemType` (Food or Potion) from `inventorySlot`.
    void UpdateSkillButtonWithItemUI(const InventorySlot& inventorySlot, ItemType itemType);

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes the slots of the quick food and potion buttons (a quick slot is chosen).
    void SaveFoodAndPotionSkillItems();
    /// New game: both quick buttons stored as unset (-1).
    void ResetQuickSlotFoodAndPotionSkillItems();

private:
    void Trigger(Skill skill);
    bool& Flag(Skill skill);
    float& Timer(Skill skill);
    void SetOverlays(Skill skill, bool shown, float fill);
    void StepCooldown(Skill skill, float deltaTime);
    void ClearButton(ItemType itemType);
    void ClearFoodEntries();
    void DisplayItemsToUse(ItemType itemType);
    void ChoseItemToQuickTab(ItemType itemType, int slotNum);
    void ShowPanels(bool swapType, bool food, bool potion);
    engine::Sequence DrawQuickButtonsLater();
};

}  // namespace game
