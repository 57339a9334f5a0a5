#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the consumable bonuses: their manager on "_ConsBonusesManager", the row of on-screen
/// bonus slots under the experience bar, and each bonus kind's icon from data/design/bonuses.json.
void BuildBonusesSection(PlayerBaseBuilder& builder);

}  // namespace game
