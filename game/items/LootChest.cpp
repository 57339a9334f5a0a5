/*
 * Runs the chest's one-time opening. The first player touch sets `spawn` and starts one sequence,
 * which starts a second for the delayed sound and then throws the items, suspended between them.
 * Both the pool and the throwing come from LootManager.
 */
#include "game/items/LootChest.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/items/LootManager.h"

using namespace engine;

namespace game {

void LootChest::Start() {
    animator = sceneObject().GetComponent<Animator>();
}

void LootChest::OnTriggerEnter2D(Collider2D& other) {
    if (spawn || !other.CompareTag("Player")) return;
    spawn = true;
    if (Animator* lid = animator.Get()) lid->SetTrigger(kOpenTrigger);
    StartSequence(SpawnLoot());
}

Sequence LootChest::SpawnLoot() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PickKeySound();
    StartSequence(PlayCoinsSound());
    lootPrefabsArr.clear();
    if (LootManager* loot = LootManager::instance.Get()) {
        if (const std::vector<int>* pool = loot->ReturnLootPool(LootType::Chest)) lootPrefabsArr = *pool;
    }
    // The loop holds iterators across each wait, so nothing may change lootPrefabsArr until it
    // ends. With the default delays the items come at about 0.3, 0.6 and 0.9 seconds, and the coin
    // sound at 0.8.
    for (const int itemCode : lootPrefabsArr) {
        co_await Wait(spawnItemsDelay);
        const Vec3 at = transform().Position();
        if (LootManager* loot = LootManager::instance.Get()) loot->SpawnLoot(itemCode, {at.x, at.y});
    }
}

Sequence LootChest::PlayCoinsSound() {
    co_await Wait(kCoinsSoundDelay);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->CoinsPileSound();
}

}  // namespace game
