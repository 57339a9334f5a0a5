#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the tutorial panel and the keep-tutorials question to the tutorials manager, and the
/// assistant guide with its two pages and the guide button. Runs after the panels it may show
/// over, so that a tutorial draws above the tab that asked for it.
void BuildGuideSection(PlayerBaseBuilder& builder);

}  // namespace game
