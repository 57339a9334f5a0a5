/*
 * Sets up looting in the scene: a loot manager filled with its groups, and chests standing where
 * the home island's map marks them. The item catalogue is borrowed from the inventory manager, and
 * the chest places come from the tilemap of an island that must already hang under the world root.
 * Neither source is required: without an inventory manager the groups stay unset, and without the
 * island or its map no chest is made, in both cases with no message.
 */
#include "game/scenes/LootSection.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/LootChest.h"
#include "game/items/LootGroupManagerSO.h"
#include "game/items/LootManager.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* kLootChestType = "lootChest";
constexpr const char* kHomeIslandName = "HomeIsland";
/// The chest's solid box (world units), its centre this far above the chest's foot, and the
/// wider touch area that opens it.
constexpr Vec2 kChestSize{0.8f, 0.45f};
constexpr float kChestBoxUp = 0.22f;
constexpr Vec2 kChestTouchSize{1.2f, 0.9f};

void BuildLootChest(SceneObject& parent, const Tilemap& map, const TilemapObject& object,
                    std::shared_ptr<const AnimatorController> controller) {
    SceneObject& chest = parent.CreateChild(object.name.empty() ? "LootChest" : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    chest.transform().SetLocalPosition({at.x, at.y, 0.0f});
    chest.AddComponent<SpriteRenderer>().SetSprite("world/chest_closed");
    chest.AddComponent<Animator>(std::move(controller));
    chest.AddComponent<BoxCollider2D>(kChestSize).SetOffset({0.0f, kChestBoxUp});
    // The chest carries two boxes: the first blocks movement, while this wider one is a trigger,
    // so it notices a touch without pushing anybody back.
    auto& touch = chest.AddComponent<BoxCollider2D>(kChestTouchSize);
    touch.SetOffset({0.0f, kChestBoxUp});
    touch.SetTrigger(true);
    auto& lootChest = chest.AddComponent<LootChest>();
    // The component's own default doubles as the fallback, so a map object without this property
    // keeps that delay.
    lootChest.spawnItemsDelay = object.properties.GetFloat("spawnItemsDelay", lootChest.spawnItemsDelay);
}

void PlaceLootChests(PlayerBaseBuilder& builder) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    // Loaded once for all chests: each Animator receives its own shared_ptr to the same
    // controller.
    auto controller = AnimatorController::LoadFile(builder.context.dataDir + "/animators/loot_chest.json");
    SceneObject& holder = home->CreateChild("LootChests");
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == kLootChestType) BuildLootChest(holder, *map, *object, controller);
    }
}

}  // namespace

void BuildLootSection(PlayerBaseBuilder& builder) {
    auto& loot = builder.scene.CreateObject(LootManager::kHostName).AddComponent<LootManager>();
    if (auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName)) {
        // A reference into the live inventory manager, not a copy, used both to load the groups
        // and to set them.
        const ItemsListSO& catalogue = inventory->itemsListSO;
        loot.SetLootGroups(LootGroupManagerSO::Load(builder.context.dataDir + "/design/loot.json", catalogue),
                           catalogue);
    }
    PlaceLootChests(builder);
}

}  // namespace game
