#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

/// A panel the player can move by dragging it with the pointer (the shared info panel uses
/// one, so that it can be pushed aside to see the panel it explains). It follows the pointer's
/// movement in canvas units; where the drag began does not matter.
class DragController : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    /// The panel's own rectangle, taken when it starts; it lives as long as the panel.
    engine::RectTransform* rectTransform = nullptr;
    /// The image of its second child, taken when it starts (none when it has no second child).
    engine::ObjectRef<engine::UIImage> image;

    void Start() override;
    /// Logs "Begin drag".
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    /// Moves the anchored position by the pointer's movement since the last frame.
    void OnDrag(engine::PointerEventData& eventData) override;
    /// Logs "End drag".
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace game
