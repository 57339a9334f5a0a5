/*
 * Passes this slot's ability to FoxAbilities and switches its highlight; without a live
 * FoxAbilities, selecting does nothing.
 */
#include "game/companion/FoxSkillSlot.h"

#include "engine/scene/SceneObject.h"
#include "game/companion/FoxAbilities.h"

using namespace engine;

namespace game {

void FoxSkillSlot::SelectFoxSkillSlot() {
    if (FoxAbilities* abilities = FoxAbilities::instance.Get()) abilities->SelectSkill(foxSkill);
}

void FoxSkillSlot::SetSelected(bool selected) {
    if (SceneObject* bg = selectedBg.Get()) bg->SetActive(selected);
}

}  // namespace game
