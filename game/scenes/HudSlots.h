#pragma once

#include "engine/core/Math.h"

namespace game {

/// The buttons at the top right that open the player's tabs, under the menu row. Their places
/// are kept in this one table so that two sections never put a button in the same place, and
/// so that the column stays clear of the touch layout's skill and quick-slot buttons below it:
/// two columns of three, the first at the screen's edge.
enum class HudSlot { Guide, Talents, Relics, FishingBook, Fox, Quests };

/// Size of every tab button.
inline constexpr engine::Vec2 kHudButtonSize{150, 48};

/// The slot's position from the top-right corner (anchor {1, 1}).
inline constexpr engine::Vec2 HudSlotPosition(HudSlot slot) {
    constexpr float kEdge = -16.0f;
    constexpr float kColumnStep = -(kHudButtonSize.x + 10.0f);
    constexpr float kFirstRow = -72.0f;
    constexpr float kRowStep = -(kHudButtonSize.y + 8.0f);
    const int index = static_cast<int>(slot);
    const int column = index / 3;
    const int row = index % 3;
    return {kEdge + kColumnStep * static_cast<float>(column), kFirstRow + kRowStep * static_cast<float>(row)};
}

}  // namespace game
