#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

/// An item lying in the world (loot, a dropped item, a coin): tag "Pickable", a small trigger,
/// and a picture that bobs up and down. The character's touch takes it: coins go to the coin
/// counter, other items through the inventory's placing path (PickUpHooks); an item that does
/// not fit stays where it is. The magnet (MagnetAttractor) pulls it while the bag has room.
class PickUp : public engine::Component {
public:
    int itemCode = -1;
    ItemType itemType = ItemType::Material;
    int itemQuantity = 1;
    /// Set while the magnet moves it (its bob is stopped meanwhile).
    bool IsMovingToMagnet = false;
    /// The bobbing picture (a child); its local height follows the bob.
    engine::ObjectRef<engine::SceneObject> pictureGO;
    float bobHeight = 0.08f;
    /// Bob cycles per second.
    float bobSpeed = 1.2f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void StopBob();
    void RestartBob();
    bool IsBobbing() const { return bobbing_; }

    /// Whether the bag has room for this item: the inventory's answer when wired; otherwise
    /// coins, stone, wood and keys never (they are counted, not carried in slots) and any
    /// other item when a bag slot holds the same code or is empty.
    bool HasRoomInBag() const;
    /// Takes the item: coins to the coin counter, others through the placing path (unwired:
    /// into a bag slot holding the same code, else the first empty one, and the inventory is
    /// stored). Destroys the pick-up when taken; returns false when it stays.
    bool PickUpItem();

    /// A pick-up ready to instantiate: the picture `spriteName`, the trigger and this component.
    static engine::ObjectTemplate Template(int itemCode, ItemType itemType, int quantity, std::string spriteName);

private:
    bool bobbing_ = true;
    float bobTime_ = 0.0f;
    /// A dropped item lies under the character's feet: it is taken only after they have left it.
    bool waitForExit_ = false;
};

/// Marks an item the player dropped from the bag: the magnet leaves it alone.
class ItemDropped : public engine::Component {};

}  // namespace game
