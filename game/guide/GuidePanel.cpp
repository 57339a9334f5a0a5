/*
 * Switches guide panels on and off for callers that may hold no object, falling back to a plain
 * active flag without an AnimationsManager and to silence without a SoundManager.
 */
#include "game/guide/GuidePanel.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game::GuidePanel {

void Show(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Open(SceneObject* panel) {
    if (!panel) return;
    // Looked up at each call, so a panel can open before the manager exists.
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*panel);
    } else {
        panel->SetActive(true);
    }
}

void Close(SceneObject* panel) {
    if (!panel) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(panel);
    } else {
        panel->SetActive(false);
    }
}

void PlayRandomPop() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

}  // namespace game::GuidePanel
