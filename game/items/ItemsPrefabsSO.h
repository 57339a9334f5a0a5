#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ObjectTemplate.h"

namespace engine {
class SceneObject;
}

namespace game {

struct ItemDef;
struct ItemsListSO;

/// The world pick-ups of the catalogue: one template per item, each building a scene object
/// with the item's sprite, a trigger circle and an Item carrying the catalogue record. Dropping
/// an item from the bag and placing items in the world use them.
struct ItemsPrefabsSO {
    /// The tag of world items: the coin magnet pulls objects that carry it.
    static constexpr const char* kPickableTag = "Pickable";

    struct Prefab {
        int itemCode = -1;
        engine::ObjectTemplate prefab;
    };
    std::vector<Prefab> allItemsPrefabs;

    /// One template per item of `catalogue.allItems`, in its order. The records are copied.
    static ItemsPrefabsSO FromCatalogue(const ItemsListSO& catalogue);
    /// The template of one world item: named after the item and tagged kPickableTag, its
    /// sprite on the Default layer, a trigger circle of radius 0.45 and an Item with the record.
    static engine::ObjectTemplate WorldItemTemplate(const ItemDef& item);

    /// The first template with this code, or nullptr.
    const engine::ObjectTemplate* ReturnPrefabByItemCode(int itemCode) const;
    /// Creates the item of this code in the world under `parent` (nullptr: a root of the active
    /// scene) at a world position; nullptr when no template has the code. Call during a frame
    /// or while building a scene.
    engine::SceneObject* SpawnWorldItem(int itemCode, engine::SceneObject* parent, engine::Vec3 position) const;
};

}  // namespace game
