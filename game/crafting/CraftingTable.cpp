/*
 * Links a station's trigger collider to the shared crafting panel. Entering records the station in
 * CraftingManager and leaving clears only the range flag, so the panel learns where the character
 * stands without searching for stations. Colliders not tagged "Player" are ignored, and each
 * manager is optional.
 */
#include "game/crafting/CraftingTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/crafting/CraftingManager.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game {

void CraftingTable::Start() {
    if (SceneObject* emote = emoteGo.Get()) emote->SetActive(false);
}

void CraftingTable::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (CraftingManager* crafting = CraftingManager::instance.Get()) {
        // The flag and the number are set before the button appears, because OpenNearStation reads
        // both when it is pressed.
        crafting->inRangeOfCraftingTable = true;
        crafting->nearCraftingNum = craftingNum;
        crafting->EnableCraftingButton();
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(true);
    if (SceneObject* emote = emoteGo.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Open(*emote);
        } else {
            emote->SetActive(true);
        }
    }
}

void CraftingTable::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (CraftingManager* crafting = CraftingManager::instance.Get()) {
        crafting->inRangeOfCraftingTable = false;
        crafting->DisableCraftingButton();
        // False keeps the closing silent, as no close button was pressed.
        crafting->CloseCraftingTab(false);
    }
    if (SceneObject* emote = emoteGo.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Close(emote);
        } else {
            emote->SetActive(false);
        }
    }
}

}  // namespace game
