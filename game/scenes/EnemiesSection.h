#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the enemies the home island's map places (objects of type "enemy" with the property
/// "enemyName"): each drawn with its kind's sprites and animations, tuned from
/// data/design/enemies.json, with a health bar over it and its home point where it stands.
void BuildEnemiesSection(PlayerBaseBuilder& builder);

}  // namespace game
