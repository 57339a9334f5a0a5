#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the alerts, floating texts, tab animation, splash, loading indicator and particles (AnimationsManager).
void BuildFeedbackSection(PlayerBaseBuilder& builder);

}  // namespace game
