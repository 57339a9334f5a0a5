#pragma once

#include "engine/core/Math.h"

namespace game {

/// The buttons at the top right that open the player's tabs, under the menu row. Their places
/// are kept in this one table so that two sections never put a button in the same place: a
/// column of four at the screen's edge and a column of three beside it, which stops above the
/// touch layout's Pick button and clear of the first-start panels in the middle.
enum class HudSlot { Guide, Talents, Relics, Reputation, FishingBook, Fox, Quests };

/// Size of every tab button.
inline constexpr engine::Vec2 kHudButtonSize{150, 48};

/// The slot's position from the top-right corner (anchor {1, 1}).
inline constexpr engine::Vec2 HudSlotPosition(HudSlot slot) {
    constexpr float kEdge = -16.0f;
    constexpr float kSecondColumn = kEdge - (kHudButtonSize.x + 10.0f);
    constexpr float kFirstRow = -72.0f;
    constexpr float kRowStep = -(kHudButtonSize.y + 8.0f);
    constexpr int kEdgeColumnRows = 4;
    const int index = static_cast<int>(slot);
    const bool edge = index < kEdgeColumnRows;
    const int row = edge ? index : index - kEdgeColumnRows;
    return {edge ? kEdge : kSecondColumn, kFirstRow + kRowStep * static_cast<float>(row)};
}

}  // namespace game
