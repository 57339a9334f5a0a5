#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// Draws one sprite at its object's position (the sprite's pivot on the position), with the
/// object's world scale and rotation, in the y-sorted world pass. Enable or disable it with
/// SetEnabled. The sprite belongs to an atlas that must outlive the renderer.
class SpriteRenderer : public WorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : sprite(sprite) {}

    /// The sprite drawn; nullptr draws nothing.
    const Sprite* sprite = nullptr;
    /// Multiplies the sprite's colours; alpha fades it.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    /// Within a layer, a higher order draws on top, whatever the y.
    int sortingOrder = 0;
    int sortingLayer = SortingLayer::Default;

    /// Looks the sprite up by name in the current runtime's atlas (a missing name is logged once
    /// and shows the magenta "missing" sprite).
    void SetSprite(std::string_view name);
    /// Sets the layer by name ("Ground", "Default", "Overhead").
    void SetSortingLayerName(std::string_view name) { sortingLayer = SortingLayer::FromName(name); }

    /// The drawn area in world units (lower-left origin), ignoring rotation; empty without sprite.
    Rect WorldBounds() const;

    void CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) override;
};

}  // namespace engine
