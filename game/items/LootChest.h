#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Animator;
}

namespace game {

/// A chest in the world that the character opens by walking into it: it plays its opening
/// animation and throws the whole chest pool of the character's level band, one object every
/// `spawnItemsDelay` seconds, in the pool's order. It opens once for as long as it exists;
/// the open state is not saved, so a fresh scene has it closed again. Needs a trigger
/// collider on its object.
class LootChest : public engine::Component {
public:
    /// The animator trigger that opens the lid.
    static constexpr const char* kOpenTrigger = "openChest";
    /// Seconds from the opening to the coins' sound.
    static constexpr float kCoinsSoundDelay = 0.8f;

    /// Seconds between thrown objects (the first comes this long after the opening).
    float spawnItemsDelay = 0.3f;
    /// The item codes being thrown (copied from the pool when the chest opens).
    std::vector<int> lootPrefabsArr;
    /// The chest has been opened.
    bool spawn = false;
    engine::ObjectRef<engine::Animator> animator;

    void Start() override;
    /// The character ("Player"-tagged collider) opens it the first time it touches it.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Sequence SpawnLoot();
    engine::Sequence PlayCoinsSound();
};

}  // namespace game
