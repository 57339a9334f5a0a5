/*
 * Passes this slot's snack number to FoxAbilities and switches its highlight; without a live
 * FoxAbilities, selecting does nothing.
 */
#include "game/companion/FoxFoodSlot.h"

#include "engine/scene/SceneObject.h"
#include "game/companion/FoxAbilities.h"

using namespace engine;

namespace game {

void FoxFoodSlot::SelectPetFoodSlot() {
    if (FoxAbilities* abilities = FoxAbilities::instance.Get()) abilities->SelectSnack(foxFoodNum);
}

void FoxFoodSlot::SetSelected(bool selected) {
    if (SceneObject* image = selectedImage.Get()) image->SetActive(selected);
}

}  // namespace game
