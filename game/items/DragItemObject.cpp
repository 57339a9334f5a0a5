/*
 * Finds the inventory slot under the dragged picture and reports changes to the inventory manager,
 * whose lastCollidedInventorySlot remembers the last answer.
 */
#include "game/items/DragItemObject.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"
#include "game/core/ManagerRegistration.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"

using namespace engine;

namespace game {

ObjectRef<DragItemObject> DragItemObject::instance;

void DragItemObject::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "More than DragItemObject exists in the scene");
}

void DragItemObject::TrackSlotUnder(Vec2 screenPoint) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || !Runtime::HasCurrent()) return;
    InventorySlot* under = nullptr;
    // The topmost hit may be a child of the slot, such as its icon, so the search climbs through
    // the parents. The first tagged object ends it, even one without an InventorySlot.
    for (SceneObject* object = Runtime::Current().System<UISystem>().RaycastTopmost(screenPoint); object;
         object = object->Parent()) {
        if (object->Tag() == "InventorySlot") {
            under = object->GetComponent<InventorySlot>();
            break;
        }
    }
    if (under) {
        // Comparing with the remembered slot avoids a fresh notice on each call while the picture
        // rests on one slot.
        if (inventory->lastCollidedInventorySlot.Get() != under) inventory->UpdateLastColliderInventorySlot(*under);
    } else if (inventory->lastCollidedInventorySlot) {
        inventory->ClearLastColliderInventorySlot();
    }
}

}  // namespace game
