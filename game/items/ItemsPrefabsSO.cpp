/*
 * Turns catalogue records into object templates and creates pick-ups from them by item code.
 * FromCatalogue builds the list through WorldItemTemplate; SpawnWorldItem later looks a template
 * up and instantiates it in the current scene. Templates hold copies of the records, so sprites
 * must be resolved in the catalogue before they are built.
 */
#include "game/items/ItemsPrefabsSO.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Item.h"
#include "game/items/ItemsListSO.h"

using namespace engine;

namespace game {

ItemsPrefabsSO ItemsPrefabsSO::FromCatalogue(const ItemsListSO& catalogue) {
    ItemsPrefabsSO prefabs;
    prefabs.allItemsPrefabs.reserve(catalogue.allItems.size());
    for (const ItemDef& item : catalogue.allItems) prefabs.allItemsPrefabs.push_back({item.itemCode, WorldItemTemplate(item)});
    return prefabs;
}

ObjectTemplate ItemsPrefabsSO::WorldItemTemplate(const ItemDef& item) {
    // The record is captured by value because the builder runs at each instantiation, possibly
    // long after the reference passed in has gone.
    return ObjectTemplate{item.itemName, [item](SceneObject& root) {
                              root.SetTag(kPickableTag);
                              auto& renderer = root.AddComponent<SpriteRenderer>(item.itemSprite);
                              renderer.sortingLayer = SortingLayer::Default;
                              auto& trigger = root.AddComponent<CircleCollider2D>(0.45f);
                              trigger.SetTrigger(true);
                              auto& world = root.AddComponent<Item>();
                              // Assigning through the ItemDef base copies just the catalogue part
                              // and leaves the fields Item adds itself untouched.
                              static_cast<ItemDef&>(world) = item;
                              world.itemImage = &renderer;
                          }};
}

const ObjectTemplate* ItemsPrefabsSO::ReturnPrefabByItemCode(int itemCode) const {
    for (const Prefab& prefab : allItemsPrefabs) {
        if (prefab.itemCode == itemCode) return &prefab.prefab;
    }
    return nullptr;
}

SceneObject* ItemsPrefabsSO::SpawnWorldItem(int itemCode, SceneObject* parent, Vec3 position) const {
    const ObjectTemplate* prefab = ReturnPrefabByItemCode(itemCode);
    // An unknown code or the lack of a current scene gives nullptr, so callers must check the
    // result.
    if (!prefab || !SceneManager::HasCurrent()) return nullptr;
    return &SceneManager::Current().Instantiate(*prefab, parent, position);
}

}  // namespace game
