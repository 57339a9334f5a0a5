#pragma once

namespace game {

/// The name of the game scene, as the game loads it (a new save loads it again).
inline constexpr const char* kPlayerBaseScene = "PlayerBase";

}  // namespace game
