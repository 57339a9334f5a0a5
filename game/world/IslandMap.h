#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A region of the world made in Tiled (data/maps/*.tmj): its tile layers drawn and its solid
/// cells made colliders, and its object layer turned into scenery. Every object with a
/// "sprite" property becomes a child drawing that sprite on the object's point (its pivot on
/// it, so it y-sorts by its foot); one with "colliderW"/"colliderH" also gets a solid box that
/// size, centred "colliderY" units above the point; "sortingLayer" ("Ground") lays a flat
/// thing under the characters instead of y-sorting it. The point object "PlayerStart" is where
/// the character begins.
///
/// The component sits on the map's root object and answers questions about the ground.
class IslandMap : public engine::Component {
public:
    /// Reads a map; tile images are named like the atlas names them (the path below
    /// "sprites/" without ".png"). Throws engine::DataError naming the file when it is broken.
    static std::shared_ptr<const engine::Tilemap> Load(const std::string& path);
    /// The atlas name of a tileset image path ("../sprites/terrain/sand.png" -> "terrain/sand").
    static std::string SpriteNameForTileImage(const std::string& imagePath);

    /// Builds the map under `parent` as a child named `name` at the world origin: renderer,
    /// collider and scenery. Returns the map's component.
    static IslandMap& Build(engine::SceneObject& parent, const std::string& name,
                            std::shared_ptr<const engine::Tilemap> map);

    const engine::Tilemap* Map() const { return map_.get(); }
    /// World position of "PlayerStart" (the map's centre when it has none).
    engine::Vec2 PlayerStart() const;
    /// The sprite name of the "Ground" tile under a world point ("" outside the map).
    std::string GroundAt(engine::Vec2 world) const;
    bool IsSandAt(engine::Vec2 world) const { return GroundAt(world) == "terrain/sand"; }

private:
    std::shared_ptr<const engine::Tilemap> map_;
};

}  // namespace game
