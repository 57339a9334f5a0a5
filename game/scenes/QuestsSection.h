#pragma once

namespace game {

struct PlayerBaseBuilder;

/// The quests in "PlayerBase": the quests' pictures, the quest tab, the quest log with its
/// button, the theatre's manager, and from the home island's map the quest boards, the
/// unlockable shops' bunting, the destinations, the theatre site, its search spot and the
/// scenery that belongs to one stage.
void BuildQuestsSection(PlayerBaseBuilder& builder);

}  // namespace game
