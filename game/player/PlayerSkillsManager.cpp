#include "game/player/PlayerSkillsManager.h"

#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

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

void PlayerSkillsManager::Trigger(Skill skill) {
    float seconds = 0.0f;
    if (cooldownFor) {
        seconds = cooldownFor(skill);
    } else {
        const float base[] = {meleeAttackCD, rangeAttackCD, dashCD, foodCD, potionCD};
        seconds = base[static_cast<int>(skill)];
    }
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
    if (useFoodItem && selectedFoodItemSlotNum >= 0) useFoodItem(selectedFoodItemSlotNum);
}

void PlayerSkillsManager::UseSelectedPotionItem() {
    if (usePotionItem && selectedPotionItemSlotNum >= 0) usePotionItem(selectedPotionItemSlotNum);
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
