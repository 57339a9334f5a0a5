#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class CircleCollider2D;
class SceneObject;
}  // namespace engine

namespace game {

/// Pulls pick-ups lying near the character towards it while the bag has room for them. On a
/// child of "Player" with a circle collider (made a trigger; its radius is the pull range).
///
/// Every physics step it finds the colliders within `magnetRange` and, for each one tagged
/// `pickableTag` with an Item, schedules one movement step `attractionDelay` seconds later,
/// unless the item was dropped by the player (ItemDropped). So an item in range moves once
/// per physics step after the delay; steps scheduled while it was in range still run after
/// it leaves. Many pending steps for one item are normal.
class MagnetAttractor : public engine::Component {
public:
    /// Pull speed, world units per second.
    float magnetSpeed = 2.0f;
    /// Pull radius (world units); replaced by the collider's radius when the object is created.
    float magnetRange = 5.0f;
    std::string pickableTag = "Pickable";
    /// Seconds between noticing an item and moving it.
    float attractionDelay = 0.5f;
    engine::ObjectRef<engine::CircleCollider2D> circleCollider;

    void Awake() override;
    void FixedUpdate() override;

    /// Waits attractionDelay, then moves the item one step unless it is gone or was dropped.
    engine::Sequence AttractWithDelay(engine::ObjectRef<engine::SceneObject> item);
    /// One movement step of `item` towards the magnet (the room check is the inventory's
    /// IsFreeSlotAvailableByItemCode): released when the bag has no room or the item is out of range, snapped onto
    /// the magnet when nearer than one step.
    void Attract(engine::SceneObject& item);
};

}  // namespace game
