#include "game/residents/ResidentQuestCall.h"

#include "game/residents/NpcDialogue.h"

namespace game {

bool OpenResidentQuestTab(const NpcDialogue& /*npcDialogue*/) {
    // The residents' quests are not offered from their dialogue yet: every resident answers
    // that it has none.
    return false;
}

}  // namespace game
