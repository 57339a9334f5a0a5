#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

class FishingOven;

/// One entry of the fish oven's panel: a fish of the bag (`slotNumInBackpack`) or a recipe
/// (`recipeItemCode`, design), with its highlight, picture and, for a fish, its quantity. The big
/// pictures of the picked fish and dish are entries too.
class FishItemOvenUI : public engine::Component {
public:
    /// The bag slot of a fish entry; -1 for a recipe entry.
    int slotNumInBackpack = -1;
    engine::ObjectRef<engine::UIImage> pickedBorder;
    engine::ObjectRef<engine::UIImage> fishIcon;
    engine::ObjectRef<engine::Text> fishQty;
    /// The dish of a recipe entry; -1 for a fish entry.
    int recipeItemCode = -1;

    /// A fish entry's click: picks its fish (see FishingOven::PickFishUISlot).
    void PickFishUI();
    /// A recipe entry's click: picks its dish (see FishingOven::PickRecipe).
    void PickRecipe();
    void SetHighlight(bool on);
};

}  // namespace game
