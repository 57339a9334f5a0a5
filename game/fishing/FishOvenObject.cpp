/*
 * Shows and hides the oven's emote as the player crosses the trigger area, and closes the oven
 * panel on leaving. Enter and exit mirror each other through inRange, and both use
 * AnimationsManager for the emote when it exists, switching the object directly otherwise.
 */
#include "game/fishing/FishOvenObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishingOven.h"

using namespace engine;

namespace game {

void FishOvenObject::Start() {
    if (SceneObject* emote = emoteCanvas.Get()) emote->SetActive(false);
    inRange = false;
}

void FishOvenObject::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = true;
    SceneObject* emote = emoteCanvas.Get();
    // Without an emote the pop sound is skipped too, though inRange is already set.
    if (!emote) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*emote);
    } else {
        emote->SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(true);
}

void FishOvenObject::OnTriggerExit2D(Collider2D& other) {
    // Other colliders leaving the area must not close the panel while the player still stands
    // there.
    if (!other.CompareTag("Player")) return;
    inRange = false;
    if (SceneObject* emote = emoteCanvas.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Close(emote);
        } else {
            emote->SetActive(false);
        }
    }
    // The panel goes at once, also while a dish cooks; the cooking finishes on its own.
    if (FishingOven* oven = FishingOven::instance.Get()) oven->HideOvenTab();
}

}  // namespace game
