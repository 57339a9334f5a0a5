#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The combat skills and the quick food and potion buttons. At start it loads which inventory
/// slots the two quick buttons use; cooldowns and the buttons come with the skills themselves.
/// Found on "_PlayerSkillsManager".
class PlayerSkillsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerSkillsManager> instance;

    /// Indices into InventoryManager::allInventorySlots of the chosen quick food and potion;
    /// -1 = none. An absent value reads 0, the first slot.
    int selectedFoodItemSlotNum = -1;
    int selectedPotionItemSlotNum = -1;

    void Awake() override;
    void Start() override;

    /// Loads both choices.
    void LoadFoodAndPotionSelectedItems();
};

}  // namespace game
