#pragma once

#include <vector>

#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// The pieces of one skill bar (the mobile one or the PC one) that the skills manager draws:
/// the five cooldown overlays, the quick food and potion buttons' item picture and count, the
/// button that opens the quick-item choice, and the choice's three panels with their entries.
struct SkillBarUI {
    /// Filled images over the skill buttons; fill = the part of the cooldown gone by.
    engine::ObjectRef<engine::UIImage> meleeAttackCdImage, rangeAttackCdImage, dashCdImage, potionCdImage,
        foodCdImage;
    engine::ObjectRef<engine::UIImage> foodItemImage, potionItemImage;
    engine::ObjectRef<engine::Text> foodItemQuantityText, potionItemQuantityText;
    engine::ObjectRef<engine::SceneObject> settingsConsumablesGO;
    /// The choose-kind panel and the two choose-item panels.
    engine::ObjectRef<engine::SceneObject> ChooseSwapTypeGO, ChooseItemToSwapFoodGO, ChooseItemToSwapPotionGO;
    /// One entry per food (potion) slot of the inventory, in slot order.
    std::vector<engine::ObjectRef<engine::UIImage>> quickEquipTabsImageFoodArr, quickEquipTabsImagePotionArr;
    std::vector<engine::ObjectRef<engine::Text>> quickEquipTabsQuantityTextFoodArr,
        quickEquipTabsQuantityTextPotionArr;
};

}  // namespace game
