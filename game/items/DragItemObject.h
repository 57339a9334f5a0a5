#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The picture that follows the pointer while a stack is dragged between inventory slots. It
/// keeps the inventory told which slot lies under it: the topmost interface object under the
/// picture's point that belongs to an object tagged "InventorySlot" with an InventorySlot.
/// Lives on the inventory's dragItemGO; the picture never catches the pointer itself.
class DragItemObject : public engine::Component {
public:
    static engine::ObjectRef<DragItemObject> instance;

    /// Registers; a second one logs "More than DragItemObject exists in the scene" and its
    /// object is removed.
    void Awake() override;

    /// Looks under a window-pixel point and tells the inventory when the slot there changes
    /// (UpdateLastColliderInventorySlot) or when there is none any more
    /// (ClearLastColliderInventorySlot).
    void TrackSlotUnder(engine::Vec2 screenPoint);
};

}  // namespace game
