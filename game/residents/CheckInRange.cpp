/*
 * Relays a trigger area's enter and exit events to the assistant, whose own range flag decides
 * whether its panel may open.
 */
#include "game/residents/CheckInRange.h"

#include "engine/physics/Collider2D.h"
#include "game/residents/ResidentsFeedback.h"

using namespace engine;

namespace game {

using namespace residents;

void CheckInRange::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = true;
    if (NPC_Assistant* assistant = npcAssistantRef.Get()) {
        assistant->inRange = true;
        OpenPanel(assistant->emoteCanvas.Get());
    }
}

void CheckInRange::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = false;
    NPC_Assistant* assistant = npcAssistantRef.Get();
    if (!assistant) return;
    assistant->inRange = false;
    ClosePanel(assistant->emoteCanvas.Get());
    // The tab is closed only when active, because CloseAssistantTab plays its click sound even if
    // nothing was open.
    if (SceneObject* tab = assistant->assistantTab.Get(); tab && tab->ActiveSelf())
        assistant->CloseAssistantTab();
}

}  // namespace game
