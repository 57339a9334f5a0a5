#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds the fishing book: its manager with the pages of data/design/fish.json, the book's
/// panel (title, page number, found counter, ten fish slots, back, next and close buttons), the
/// tab that the tab coordinator opens, and the HUD button that opens it. Runs after the items
/// section, whose tab manager coordinates the panel.
void BuildFishingBookSection(PlayerBaseBuilder& builder);

}  // namespace game
