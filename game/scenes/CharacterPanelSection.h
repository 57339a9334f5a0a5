#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the experience bar of the top bar, the character panel with its stats, durability,
/// dungeons and passive buffs, and the button that opens it; and hands the experience and stats
/// managers their texts, icons and buff records. Runs after the items section, whose tab
/// manager coordinates the panel.
void BuildCharacterPanelSection(PlayerBaseBuilder& builder);

}  // namespace game
