#pragma once

namespace game {

struct PlayerBaseBuilder;

/// The island's residents: the vendors and talkers at their places with their bubbles, the
/// walkers on their paths, the assistant and the diamonds vendor; the shared dialogue, shop,
/// hand-in and reputation panels. Needs the items section (the catalogue) and the save section
/// (the reputation manager) before it.
void BuildResidentsSection(PlayerBaseBuilder& builder);

}  // namespace game
