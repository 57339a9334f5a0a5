#include "game/fishing/FishingDirection.h"

#include "engine/physics/Collider2D.h"
#include "game/audio/SoundManager.h"
#include "game/fishing/FishingManager.h"
#include "game/player/PlayerMovement.h"

using namespace engine;

namespace game {

void FishingDirection::OnTriggerEnter2D(Collider2D& other) {
    // Only the character decides the facing: a pick-up or an enemy passing through a spot
    // must not change the way the character has to face at the spot it stands in.
    if (!other.CompareTag("Player")) return;
    PlayerMovement* player = PlayerMovement::instance.Get();
    if (player) player->fishingDirectionTypeTracker = fishingDirectionType;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(true);
    if (player) player->EnableFishingButton();
}

void FishingDirection::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEmotePopUI(false);
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->DisableFishingButton();
    if (FishingManager* fishing = FishingManager::instance.Get()) fishing->DisableFishingLootTab();
}

}  // namespace game
