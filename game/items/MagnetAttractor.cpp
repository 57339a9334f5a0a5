/*
 * Pulls nearby items to the magnet in small delayed steps. Awake fixes the range, FixedUpdate
 * finds candidates and starts a sequence for each, and after the delay the sequence calls Attract
 * for a single step. Conditions are checked again at that point, since the item, the bag or the
 * distance may have changed during the wait.
 */
#include "game/items/MagnetAttractor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"
#include "game/items/ItemDropped.h"

using namespace engine;

namespace game {

void MagnetAttractor::Awake() {
    if (!circleCollider) circleCollider = GetComponent<CircleCollider2D>();
    if (CircleCollider2D* collider = circleCollider.Get()) {
        collider->SetTrigger(true);
        const Vec3 scale = transform().LossyScale();
        // The larger axis scale is used, without its sign, so a mirrored parent still gives a
        // positive range: radius 2 at scale (-1.5, 1) gives 3.
        magnetRange = collider->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    }
}

void MagnetAttractor::FixedUpdate() {
    const Vec3 at = transform().Position();
    for (Collider2D* collider : Physics2D::OverlapCircleAll({at.x, at.y}, magnetRange)) {
        SceneObject& object = collider->sceneObject();
        if (!object.CompareTag(pickableTag) || !object.GetComponent<Item>()) continue;
        // Passed as an ObjectRef because the item may be destroyed during the wait; the sequence
        // then gets null and stops.
        StartSequence(AttractWithDelay(ObjectRef<SceneObject>(object)));
    }
}

Sequence MagnetAttractor::AttractWithDelay(ObjectRef<SceneObject> item) {
    co_await Wait(attractionDelay);
    SceneObject* object = item.Get();
    if (!object || object->IsDestroyRequested() || object->GetComponent<ItemDropped>()) co_return;
    Attract(*object);
}

void MagnetAttractor::Attract(SceneObject& item) {
    Item* pickUp = item.GetComponent<Item>();
    if (!pickUp) return;
    auto release = [pickUp] { pickUp->StopMoving(); };
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || !inventory->IsFreeSlotAvailableByItemCode(*pickUp)) return release();
    pickUp->MoveTowardsMagnet();
    const Vec3 magnet = transform().Position();
    const Vec3 from = item.transform().Position();
    const Vec2 d{magnet.x - from.x, magnet.y - from.y};
    const float a = d.Length();
    if (a > magnetRange) return release();
    // At nearly zero distance the direction stays zero, which avoids dividing by zero.
    const Vec2 unit = a > 0.00001f ? d * (1.0f / a) : Vec2{};
    const Vec2 step = unit * (magnetSpeed * Time::fixedDeltaTime);
    // Snapping keeps the item from stepping past the magnet and back. At speed 2 and a 0.02 second
    // step, this happens within 0.04 units. The item's own z is kept, so its depth does not
    // change.
    if (a <= step.Length()) {
        item.transform().SetPosition({magnet.x, magnet.y, from.z});
        return release();
    }
    item.transform().SetPosition({from.x + step.x, from.y + step.y, from.z});
}

}  // namespace game
