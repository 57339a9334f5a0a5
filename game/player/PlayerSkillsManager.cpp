#include "game/player/PlayerSkillsManager.h"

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

}  // namespace game
