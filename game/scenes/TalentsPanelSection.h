#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the talent panel (three tree pages of nine boxes in three level rows, the page buttons,
/// the title and the close button) and the button that opens it, and hands the talent manager
/// its boxes' pieces. Runs after the items section, whose tab manager coordinates the panel.
void BuildTalentsPanelSection(PlayerBaseBuilder& builder);

}  // namespace game
