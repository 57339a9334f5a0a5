#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the relics: the relic records of the relic manager, the relic tab (list, active-relic
/// box, detail pane with the gem, lock screen) with the button that opens it, and the relic
/// box on the character panel. Built after the items and character-panel sections (it needs
/// the catalogue and the character panel).
void BuildRelicsSection(PlayerBaseBuilder& builder);

}  // namespace game
