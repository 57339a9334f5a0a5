/*
 * Forwards clicks on an oven panel entry to the shared FishingOven, passing the entry's slot or
 * recipe code; without an oven, clicks do nothing.
 */
#include "game/fishing/FishItemOvenUI.h"

#include "engine/ui/UIImage.h"
#include "game/fishing/FishingOven.h"

using namespace engine;

namespace game {

void FishItemOvenUI::PickFishUI() {
    if (FishingOven* oven = FishingOven::instance.Get()) oven->PickFishUISlot(slotNumInBackpack);
}

void FishItemOvenUI::PickRecipe() {
    if (FishingOven* oven = FishingOven::instance.Get()) oven->PickRecipe(recipeItemCode);
}

void FishItemOvenUI::SetHighlight(bool on) {
    if (UIImage* border = pickedBorder.Get()) border->SetEnabled(on);
}

}  // namespace game
