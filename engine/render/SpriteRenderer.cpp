/*
 * Turns a sprite and its object's transform into a world rectangle and a draw item for the
 * y-sorted pass. CollectDrawItems culls with WorldBounds, then lets the view build the quad from
 * position, scale, rotation and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
    // Without a current runtime there is no atlas to ask, so the sprite is cleared and nothing is
    // drawn.
    sprite = Runtime::HasCurrent() ? &Runtime::Current().System<RenderSystem>().Atlas().Get(name) : nullptr;
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    Vec3 position = transform().Position();
    Vec3 scale = transform().LossyScale();
    // A negative scale mirrors too, so it cancels a set flip: flipX with scale.x = -2 gives false.
    bool fx = flipX != (scale.x < 0.0f);
    bool fy = flipY != (scale.y < 0.0f);
    Vec2 size = sprite->WorldSize();
    size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    // Mirroring moves the pivot to the other side: 0.25 becomes 0.75.
    float px = fx ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    float py = fy ? 1.0f - sprite->pivot.y : sprite->pivot.y;
    return {position.x - px * size.x, position.y - py * size.y, size.x, size.y};
}

void SpriteRenderer::CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) {
    if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || color.a <= 0.0f) return;
    const Transform& t = transform();
    float rotation = t.Rotation();
    // WorldBounds ignores rotation, so a rotated sprite is never culled by it.
    if (rotation == 0.0f && !view.Overlaps(WorldBounds())) return;
    Vec3 position = t.Position();
    Vec3 scale = t.LossyScale();
    WorldDrawItem item;
    item.layer = sortingLayer;
    item.order = sortingOrder;
    item.sortY = position.y;
    item.quad = view.SpriteQuad(*sprite, position.XY(), {scale.x, scale.y}, rotation, color, flipX, flipY);
    out.push_back(item);
}

}  // namespace engine
