#include "game/player/PlayerSkillsManager.h"

#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"
#include "game/progression/TalentsManager.h"
#include "game/upkeep/ConsBonusesManager.h"

using namespace engine;

namespace game {

ObjectRef<PlayerSkillsManager> PlayerSkillsManager::instance;

void PlayerSkillsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void PlayerSkillsManager::Start() {
    LoadFoodAndPotionSelectedItems();
}

void PlayerSkillsManager::LoadFoodAndPotionSelectedItems() {
    KeyValueStore& store = Storage::Current();
    selectedFoodItemSlotNum = store.GetInt(SaveKeys::kFoodSkillSlot);
    selectedPotionItemSlotNum = store.GetInt(SaveKeys::kPotionSkillSlot);
}

bool& PlayerSkillsManager::Flag(Skill skill) {
    switch (skill) {
        case Skill::Melee: return isMeleeAttack;
        case Skill::Range: return isRangeAttack;
        case Skill::Dash: return isDash;
        case Skill::Food: return isFood;
        case Skill::Potion: break;
        case Skill::Count: break;
    }
    return isPotion;
}

float PlayerSkillsManager::ReturnEffectiveCD(Skill skill) const {
    const TalentsManager* talents = TalentsManager::instance.Get();
    auto owned = TalentsManager::IsTalentActive;
    switch (skill) {
        case Skill::Melee:
            return meleeAttackCD -
                   (owned(TalentsSectorType::Melee, TalentBonusType::UnlockAS_MeleeTier1) ? talents->TimeToReduceFromMeleeCd
                                                                                          : 0.0f) -
                   ConsBonusesManager::ReturnActiveBonusValue(ConsumableBonusType::MeleeAttackSpeed);
        case Skill::Range:
            return rangeAttackCD -
                   (owned(TalentsSectorType::Range, TalentBonusType::UnlockAS_RangeTier3) ? talents->TimeToReduceFromRangeCd
                                                                                          : 0.0f) -
                   ConsBonusesManager::ReturnActiveBonusValue(ConsumableBonusType::RangeAttackSpeed);
        case Skill::Dash:
            if (owned(TalentsSectorType::General, TalentBonusType::UnlockReduceDashCD_GeneralTier3)) {
                return dashCD - static_cast<float>(talents->timeToReduceFromDashCD);
            }
            return dashCD;
        case Skill::Food:
        case Skill::Potion: {
            const float base = skill == Skill::Food ? foodCD : potionCD;
            if (owned(TalentsSectorType::General, TalentBonusType::UnlockImpConsumablesCD_GeneralTier2)) {
                return base - talents->TimeToReduceFromConsumablesCd;
            }
            return base;
        }
        case Skill::Count: break;
    }
    return 0.0f;
}

void PlayerSkillsManager::Trigger(Skill skill) {
    const float seconds = ReturnEffectiveCD(skill);
    remaining_[static_cast<int>(skill)] = seconds;
    Flag(skill) = seconds > 0.0f;
}

void PlayerSkillsManager::Update() {
    for (int i = 0; i < static_cast<int>(Skill::Count); ++i) {
        if (remaining_[i] <= 0.0f) continue;
        remaining_[i] -= Time::deltaTime;
        if (remaining_[i] <= 0.0f) {
            remaining_[i] = 0.0f;
            Flag(static_cast<Skill>(i)) = false;
        }
    }
}

void PlayerSkillsManager::UseSelectedFoodItem() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (inventory && selectedFoodItemSlotNum >= 0) inventory->UseQuickSlotItem(selectedFoodItemSlotNum);
}

void PlayerSkillsManager::UseSelectedPotionItem() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (inventory && selectedPotionItemSlotNum >= 0) inventory->UseQuickSlotItem(selectedPotionItemSlotNum);
}

// ---- Saved state -------------------------------------------------------------------------

void PlayerSkillsManager::SaveFoodAndPotionSkillItems() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kFoodSkillSlot, selectedFoodItemSlotNum);
        store.SetInt(SaveKeys::kPotionSkillSlot, selectedPotionItemSlotNum);
    });
}

void PlayerSkillsManager::ResetQuickSlotFoodAndPotionSkillItems() {
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kFoodSkillSlot, -1);
        store.SetInt(SaveKeys::kPotionSkillSlot, -1);
    });
}

}  // namespace game
