/*
 * Shows the fill buttons when the player enters the zone with the watering can selected and room
 * left in it, and hides them on leaving. Both trigger handlers go through ShowButtons, so the two
 * layouts switch together.
 */
#include "game/farming/FillWateringCanZoneObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/WateringCanManager.h"

using namespace engine;

namespace game {

void FillWateringCanZoneObject::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    const WateringCanManager* can = WateringCanManager::instance.Get();
    if (!tools || !can || tools->selectedTool != FarmToolsManager::kWateringCanCode) return;
    if (can->maxWaterAmount > can->curWaterAmount) ShowButtons(true);
}

void FillWateringCanZoneObject::OnTriggerExit2D(Collider2D& other) {
    // Asks nothing about tool or water, so the buttons go away even if either changed inside the
    // zone.
    if (other.CompareTag("Player")) ShowButtons(false);
}

void FillWateringCanZoneObject::ShowButtons(bool shown) {
    for (const ObjectRef<SceneObject>* button : {&fillWaterGOMobile, &fillWaterGOPC}) {
        if (SceneObject* object = button->Get()) object->SetActive(shown);
    }
}

}  // namespace game
