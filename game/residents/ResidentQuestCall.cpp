#include "game/residents/ResidentQuestCall.h"

#include "game/quests/QuestsManager.h"
#include "game/residents/NpcDialogue.h"

namespace game {

bool OpenResidentQuestTab(const NpcDialogue& npcDialogue) {
    // A shopkeeper hands out its shop's quest line, the same one its notice board offers.
    const int questCode = npcDialogue.resident.questCode;
    QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests || questCode < 0 || !quests->ReturnQuestByQuestNumericValue(questCode)) return false;
    quests->DisplayCurrentQuestStage(questCode);
    return true;
}

}  // namespace game
