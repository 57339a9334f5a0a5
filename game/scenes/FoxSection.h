#pragma once

namespace game {

struct PlayerBaseBuilder;

/// The fox companion: the fox at its home point on the home island with its animations, its
/// touch area and bubble, the follow-or-stay question, the skills panel and the HUD button that
/// opens it, and the fox's tuning from data/design/fox.json.
void BuildFoxSection(PlayerBaseBuilder& builder);

}  // namespace game
