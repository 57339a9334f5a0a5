#pragma once

namespace game {

class NpcDialogue;

/// The quest button of a resident's dialogue. Opens the resident's quest tab and returns true
/// when it has a quest to offer; returns false when it has none (the caller then says so).
bool OpenResidentQuestTab(const NpcDialogue& npcDialogue);

}  // namespace game
