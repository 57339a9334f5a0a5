#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class SceneObject;

/// Makes the solid cells of a Tilemap into static box colliders, with the map's bottom-left
/// corner at its object's position (like TilemapRenderer). A cell is solid when the layer named
/// `collisionLayerName` has a tile there, or a tile layer with the custom property
/// `collides = true` has one, or the tile there (in any tile layer) has `collides = true` in
/// its tileset. Solid cells are merged into few large boxes: runs along each row, then equal
/// runs of consecutive rows, so a wall is one box rather than a box per tile.
///
/// The boxes are BoxCollider2D components on a child object named "TilemapCollision", built
/// when this component wakes (or when the map is replaced); without a Rigidbody2D above them
/// they are static.
class TilemapCollider : public Component {
public:
    TilemapCollider() = default;
    explicit TilemapCollider(std::shared_ptr<const Tilemap> map) : map_(std::move(map)) {}

    /// The layer whose every tile is solid, whatever the tile.
    std::string collisionLayerName = "Collision";
    /// Collision layers of the boxes (see Collider2D).
    uint32_t categoryBits = 1u;
    uint32_t maskBits = 0xFFFFFFFFu;

    /// Replaces the map; the colliders are rebuilt at once if this component is awake.
    void SetTilemap(std::shared_ptr<const Tilemap> map);
    const Tilemap* GetTilemap() const { return map_.get(); }

    /// The merged boxes in cells (x, y from the map's top-left, y down), as last built.
    const std::vector<IntRect>& CellBoxes() const { return boxes_; }
    /// The object that holds the colliders, or nullptr before they are built.
    SceneObject* CollisionObject() const { return holder_.Get(); }

    /// Which cells are solid, row by row from the top-left (Width() x Height()).
    static std::vector<bool> SolidCells(const Tilemap& map, std::string_view collisionLayerName);
    /// Merges solid cells (row by row, `width` per row) into rectangles of cells, ordered by
    /// their top row, then left to right.
    static std::vector<IntRect> MergeCells(const std::vector<bool>& solid, int width, int height);

    void Awake() override;

private:
    void Build();

    std::shared_ptr<const Tilemap> map_;
    std::vector<IntRect> boxes_;
    ObjectRef<SceneObject> holder_;
    bool awake_ = false;
};

}  // namespace engine
