#pragma once

namespace game {

struct PlayerBaseBuilder;

/// Adds to "PlayerBase" the game's feedback: the host "_AnimationsManager" with its
/// AnimationsManager, and on the overlay canvas every object it drives (floating texts kept
/// over the character, the sign tab, the splash, the three text alerts, the add-item, add-item
/// UI and border alert pools, the loading indicator); under "World" the zone ambience and the
/// healing hearts. The values come from FeedbackSettings. The tab-button row is left empty for
/// the panels to fill.
void BuildFeedbackSection(PlayerBaseBuilder& builder);

}  // namespace game
