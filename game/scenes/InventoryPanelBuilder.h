#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

class InventoryManager;
class InventorySlot;

/// The holder of the inventory panel's worn column (equipment, potions and food), and the
/// empty holder over it where a side panel (the storage chest's) is built.
inline constexpr const char* kWornColumnName = "WornColumn";
inline constexpr const char* kSidePanelAreaName = "SidePanelArea";

/// One slot of the panel's look: the skin, its item picture, the selection frame (tinted by
/// rarity) and the quantity, numbered `slotNumber` of `inventoryType`; its button selects it
/// and, when the slot is made dragable, the pointer drags it.
InventorySlot& BuildInventorySlot(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, float size, int slotNumber,
                                  InventoryType inventoryType);

/// Builds the inventory panel ("InventoryTab") under `canvas` in the interface skin: the title
/// and close button, the equipment, potion and food slots with the worn statistics, the bag's
/// pages and their buttons, the inspect panel with the action buttons, the quick-swap chooser,
/// the destroy question and the dragged picture. Every slot of the inventory is created here,
/// numbered as InventoryLayout says, and every panel field of `inventory` is set. `infoTab` is
/// the shared info panel its info buttons write to. The panel is left active (the manager
/// hides it when it starts). Returns the panel.
engine::SceneObject& BuildInventoryPanel(engine::SceneObject& canvas, InventoryManager& inventory,
                                         engine::SceneObject& infoTab);

/// Builds the shared info panel ("InfoTab") under `canvas`: a title (child 0), its close button
/// (child 1) and the text info buttons write (child 2). Left hidden.
engine::SceneObject& BuildInfoTab(engine::SceneObject& canvas);

}  // namespace game
